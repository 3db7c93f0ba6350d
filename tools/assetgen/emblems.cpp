/*
 * Paints the program icon and the studio emblem with QPainter. Both use a blue sky gradient, a
 * soft translucent green radial glow and drawCrystal on top. The emblem adds fixed stars, two hill
 * silhouettes and a gold title band below y 84.
 */
#include "assets.h"
#include "paint.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>

QImage appIcon() {
    QImage image = newCanvas(96, 96, QColor(0, 0, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient centre is placed up and left of the middle, so the lighter blue sits
    // off-centre.
    QRadialGradient sky(QPointF(40, 34), 80);
    sky.setColorAt(0, QColor(44, 78, 170));
    sky.setColorAt(1, QColor(0, 6, 84));
    p.fillRect(pictureRect(image), sky);

    QRadialGradient glow(QPointF(48, 50), 46);
    glow.setColorAt(0, QColor(190, 255, 180, 120));
    glow.setColorAt(1, QColor(190, 255, 180, 0));
    p.fillRect(pictureRect(image), glow);

    // The crystal box is shifted 3 px up inside the 96 px square.
    drawCrystal(p, QRectF(0, -3, 96, 96));
    return image;
}

QImage studioEmblem() {
    // The picture is split at y 84: a landscape above it and a dark band with the name below.
    constexpr int w = 76, h = 106;
    QImage image = newCanvas(w, h, QColor(10, 14, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 84);
    sky.setColorAt(0, QColor(12, 18, 72));
    sky.setColorAt(0.6, QColor(64, 44, 124));
    sky.setColorAt(1, QColor(214, 128, 136));
    p.fillRect(QRectF(0, 0, w, 84), sky);

    // Fixed seed: the same stars on every build.
    QRandomGenerator stars(20);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // Stars fall in x 2..74 and y 2..54, above the hills, with alpha 90..239.
        const QPointF at(2 + stars.bounded(72.0), 2 + stars.bounded(52.0));
        p.setBrush(QColor(255, 255, 230, 90 + stars.bounded(150)));
        p.drawEllipse(at, 0.6, 0.6);
    }

    // The far, purple ridge is drawn before the near, green one, so the near hills overlap it.
    QPainterPath far;
    far.moveTo(0, 84);
    far.lineTo(0, 66);
    far.quadTo(14, 56, 26, 64);
    far.quadTo(40, 52, 56, 63);
    far.quadTo(68, 58, w, 62);
    far.lineTo(w, 84);
    p.setBrush(QColor(70, 52, 110));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 84);
    near.lineTo(0, 74);
    near.quadTo(22, 64, 42, 72);
    near.quadTo(60, 78, w, 70);
    near.lineTo(w, 84);
    QLinearGradient grass(0, 64, 0, 84);
    grass.setColorAt(0, QColor(40, 110, 70));
    grass.setColorAt(1, QColor(14, 52, 36));
    p.setBrush(grass);
    p.drawPath(near);

    QRadialGradient glow(QPointF(38, 32), 30);
    glow.setColorAt(0, QColor(200, 255, 190, 150));
    glow.setColorAt(1, QColor(200, 255, 190, 0));
    p.setBrush(glow);
    // The transparent brush gradient brightens only the sky around the crystal, before the crystal
    // itself is drawn.
    p.drawRect(QRectF(0, 0, w, 84));
    drawCrystal(p, QRectF(13, 4, 50, 50));

    p.fillRect(QRectF(0, 84, w, h - 84), QColor(14, 16, 52));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(240, 196, 70));
    p.drawText(QRectF(0, 84, w, h - 86), Qt::AlignCenter, QStringLiteral("Orvane"));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 196, 70), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(QColor(240, 196, 70, 120), 1));
    // A half-pixel y puts the 1 px divider exactly on one pixel row.
    p.drawLine(QPointF(3, 84.5), QPointF(w - 3, 84.5));
    return image;
}
