/*
 * Shared drawing helpers for the asset generator. A file-wide pixel scale, set by setPixelScale,
 * is read each time a canvas is created. The canvas gets that many device pixels per picture pixel
 * and a matching device pixel ratio, so painters work in picture pixels at either scale. Suit
 * shapes are paths in a -1..1 box that drawPip places and sizes. drawCrystal draws a gem designed
 * in a 96-unit box scaled to its target, and the save functions convert the format before writing.
 */
#include "paint.h"

#include <QPainter>
#include <QPolygonF>

namespace {
// Starts at 1; canvases made before a change keep their own size and ratio.
int currentScale = 1;
} // namespace

void setPixelScale(int scale) { currentScale = scale; }

int pixelScale() { return currentScale; }

QImage newCanvas(int width, int height, QColor fill) {
    // Example: 74 x 142 at scale 2 makes a 148 x 284 pixel image.
    QImage image(width * currentScale, height * currentScale, QImage::Format_RGB32);
    // With the ratio set, QPainter coordinates on this image are picture pixels.
    image.setDevicePixelRatio(currentScale);
    image.fill(fill);
    return image;
}

QImage newTransparentCanvas(int width, int height) {
    QImage image(width * currentScale, height * currentScale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(currentScale);
    image.fill(Qt::transparent);
    return image;
}

QRect pictureRect(const QImage& image) {
    // deviceIndependentSize divides the pixel size by the device pixel ratio, giving back the
    // width and height passed to newCanvas.
    return QRect(QPoint(), image.deviceIndependentSize().toSize());
}

namespace {

// Qt's y axis points down, so the point at y 0.95 is the bottom tip and the lobes sit at the top;
// each left curve has a mirrored right partner.
QPainterPath heart() {
    QPainterPath path;
    path.moveTo(0, 0.95);
    path.cubicTo(-0.35, 0.6, -1.0, 0.2, -1.0, -0.4);
    path.cubicTo(-1.0, -0.8, -0.72, -1.0, -0.48, -1.0);
    path.cubicTo(-0.2, -1.0, -0.05, -0.8, 0, -0.58);
    path.cubicTo(0.05, -0.8, 0.2, -1.0, 0.48, -1.0);
    path.cubicTo(0.72, -1.0, 1.0, -0.8, 1.0, -0.4);
    path.cubicTo(1.0, 0.2, 0.35, 0.6, 0, 0.95);
    path.closeSubpath();
    return path;
}

QPainterPath stem(qreal top) {
    QPainterPath path;
    path.moveTo(0, top);
    path.quadTo(0.06, 0.78, 0.4, 1.0);
    path.lineTo(-0.4, 1.0);
    path.quadTo(-0.06, 0.78, 0, top);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    QPainterPath body;
    body.moveTo(0, -1.0);
    body.cubicTo(0.35, -0.62, 1.0, -0.3, 1.0, 0.12);
    body.cubicTo(1.0, 0.45, 0.75, 0.62, 0.5, 0.62);
    body.cubicTo(0.25, 0.62, 0.06, 0.5, 0, 0.35);
    body.cubicTo(-0.06, 0.5, -0.25, 0.62, -0.5, 0.62);
    body.cubicTo(-0.75, 0.62, -1.0, 0.45, -1.0, 0.12);
    body.cubicTo(-1.0, -0.3, -0.35, -0.62, 0, -1.0);
    body.closeSubpath();
    // united merges body and stem into one outline; the stem rises to y 0.2 inside the body and
    // flares to ±0.4 at the bottom edge.
    return body.united(stem(0.2));
}

QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(0, -1.0);
    path.quadTo(0.3, -0.35, 0.78, 0);
    path.quadTo(0.3, 0.35, 0, 1.0);
    path.quadTo(-0.3, 0.35, -0.78, 0);
    path.quadTo(-0.3, -0.35, 0, -1.0);
    path.closeSubpath();
    return path;
}

// Three leaves of radius 0.43 reach about ±0.97; the middle disk of radius 0.3 fills the gap where
// they meet, and the stem starts from y 0.1.
QPainterPath club() {
    QPainterPath path;
    const qreal r = 0.43;
    for (QPointF c : {QPointF(0, -0.54), QPointF(-0.54, 0.1), QPointF(0.54, 0.1)}) {
        QPainterPath leaf;
        leaf.addEllipse(c, r, r);
        path = path.united(leaf);
    }
    QPainterPath middle;
    middle.addEllipse(QPointF(0, 0.0), 0.3, 0.3);
    return path.united(middle).united(stem(0.1));
}

} // namespace

QPainterPath suitPath(Suit suit) {
    switch (suit) {
    case Suit::Spades:
        return spade();
    case Suit::Hearts:
        return heart();
    case Suit::Diamonds:
        return diamond();
    case Suit::Clubs:
        return club();
    }
    // A Suit value outside the four cases gives an empty path.
    return {};
}

QColor suitColor(Suit suit) {
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    return red ? QColor(204, 18, 32) : QColor(18, 18, 18);
}

void drawPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool flipped) {
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180);
    // The path spans two units, so half the height makes it exactly height tall; translating first
    // makes the 180-degree turn happen about the centre.
    p.scale(height / 2, height / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
    p.drawPath(suitPath(suit));
    p.restore();
}

void drawCrystal(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    // All coordinates below are in a 96 x 96 box; a non-square box stretches the gem.
    p.scale(box.width() / 96, box.height() / 96);

    // Side view of a cut gem in a 96 x 96 box, lit from the top left.
    const QPointF t0(26, 16), t1(48, 16), t2(70, 16);
    // The g points are the girdle row at y 38, the t points the table at y 16, and tip the
    // pavilion point at y 88.
    const QPointF g0(6, 38), ga(22, 38), g1(37, 38), g2(59, 38), gb(74, 38), g3(90, 38);
    const QPointF tip(48, 88);
    struct Facet {
        QPolygonF corners;
        QColor color;
    };
    // Five crown triangles between table and girdle, then five pavilion triangles meeting at the
    // tip.
    const Facet facets[] = {
        {{g0, t0, g1}, QColor(196, 250, 184)},  {{t0, g1, t1}, QColor(232, 255, 222)},
        {{g1, t1, g2}, QColor(170, 238, 158)},  {{t1, g2, t2}, QColor(206, 250, 194)},
        {{g2, t2, g3}, QColor(128, 212, 120)},  {{g0, ga, tip}, QColor(150, 228, 140)},
        {{ga, g1, tip}, QColor(186, 244, 174)}, {{g1, g2, tip}, QColor(122, 210, 116)},
        {{g2, gb, tip}, QColor(90, 182, 92)},   {{gb, g3, tip}, QColor(66, 152, 74)},
    };
    const QColor edge(52, 130, 66);
    p.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Facet& f : facets) {
        // Each facet shades from 12% lighter at its bounding box's top-left to its own colour at
        // the bottom-right.
        QLinearGradient shade(f.corners.boundingRect().topLeft(),
                              f.corners.boundingRect().bottomRight());
        shade.setColorAt(0, f.color.lighter(112));
        shade.setColorAt(1, f.color);
        p.setBrush(shade);
        p.drawPolygon(f.corners);
    }

    // Glints: a streak over the lit crown facets and a four-point sparkle.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPolygon(QPolygonF{{QPointF(13, 36), QPointF(27, 20), QPointF(33, 20), QPointF(20, 36)}});
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawPolygon(QPolygonF{{QPointF(26, 42), QPointF(33, 42), QPointF(44, 74), QPointF(41, 74)}});
    QPainterPath star;
    const QPointF s(66, 22);
    // Four quadratic curves pulled through the centre make a concave four-point sparkle, reaching
    // 11 up and down and 9 to each side.
    star.moveTo(s + QPointF(0, -11));
    star.quadTo(s, s + QPointF(9, 0));
    star.quadTo(s, s + QPointF(0, 11));
    star.quadTo(s, s + QPointF(-9, 0));
    star.quadTo(s, s + QPointF(0, -11));
    p.setBrush(Qt::white);
    p.drawPath(star);

    // The thick outline goes last so it covers the facet edges along the gem's border.
    const QPolygonF outline{{t0, t2, g3, tip, g0}};
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 84, 38), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(outline);
    p.restore();
}

bool saveBmp24(const QImage& image, const QString& path) {
    // Qt writes RGB32 images as 24-bit bitmaps without an alpha channel.
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool savePng(const QImage& image, const QString& path) {
    // RGB888 has no alpha channel, so any transparency is dropped from the PNG.
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}
