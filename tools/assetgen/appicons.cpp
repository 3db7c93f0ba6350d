#include "assets.h"
#include "paint.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace {

// The gem reduced to what a few pixels can show: a crown and a pavilion, each half lit and
// half shaded, with a crisp outline on whole pixels.
void drawSmallGem(QPainter& p, int size) {
    const auto at = [size](double fraction) { return std::round(fraction * size) + 0.5; };
    const double top = at(0.22), girdle = at(0.42), tip = at(0.86);
    const double left = at(0.10), right = at(0.84), mid = at(0.47);
    const double crownLeft = at(0.28), crownRight = at(0.66);
    const QColor lit(214, 252, 200), light(172, 238, 160), shade(112, 202, 108), dark(64, 150, 72);

    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF{
        {QPointF(left, girdle), QPointF(crownLeft, top), QPointF(mid, top), QPointF(mid, girdle)}});
    p.setBrush(light);
    p.drawPolygon(QPolygonF{{QPointF(mid, girdle), QPointF(mid, top), QPointF(crownRight, top),
                             QPointF(right, girdle)}});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{{QPointF(left, girdle), QPointF(mid, girdle), QPointF(mid, tip)}});
    p.setBrush(dark);
    p.drawPolygon(QPolygonF{{QPointF(mid, girdle), QPointF(right, girdle), QPointF(mid, tip)}});

    // A glint on the lit crown facet, then the outline over everything.
    if (size >= 24) {
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(at(0.22), girdle - 2), QPointF(crownLeft + 1, top + 2));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 84, 38), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(QPolygonF{{QPointF(crownLeft, top), QPointF(crownRight, top),
                             QPointF(right, girdle), QPointF(mid, tip), QPointF(left, girdle)}});
    if (size >= 24) {
        p.setPen(QPen(QColor(52, 130, 66), 1));
        p.drawLine(QPointF(left, girdle), QPointF(right, girdle));
    }
}

} // namespace

QImage desktopIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);

    // The tray icon's night sky on a rounded tile; a small tile keeps its edge on whole pixels.
    const bool small = size < 48;
    const qreal inset = small ? 0 : size / 32.0;
    const QRectF tile(inset, inset, size - 2 * inset, size - 2 * inset);
    const qreal radius = small ? std::max(2, size / 8) : size * 0.18;
    QRadialGradient sky(QPointF(size * 0.42, size * 0.36), size * 0.83);
    sky.setColorAt(0, QColor(44, 78, 170));
    sky.setColorAt(1, QColor(0, 6, 84));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(tile, radius, radius);

    if (small) {
        drawSmallGem(p, size);
        return image;
    }
    QRadialGradient glow(QPointF(size / 2.0, size * 0.52), size * 0.48);
    glow.setColorAt(0, QColor(190, 255, 180, 120));
    glow.setColorAt(1, QColor(190, 255, 180, 0));
    p.setBrush(glow);
    p.drawRoundedRect(tile, radius, radius);
    const qreal gem = size * 0.86;
    drawCrystal(p, QRectF((size - gem) / 2, (size - gem) / 2 - size / 40.0, gem, gem));
    return image;
}
