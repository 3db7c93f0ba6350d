/*
 * Paints small sprites, an icon and a 640 x 480 space backdrop. Small pictures go through
 * supersampled, which gives a drawing lambda a painter whose coordinates are picture pixels of a
 * size-by-size box. It renders at four times the current pixel scale and scales the result down
 * smoothly. Helpers supply shared pieces: mirrored paths, radial glows fading to transparent,
 * five-point stars, the puppy's face in both states, and the mallet head with the handle and band
 * positions both mallet pictures use. spaceBackground paints directly on a full-size canvas from a
 * fixed-seed generator.
 */
#include "assets.h"
#include "paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Small pictures are painted four times larger, in their own pixel units, and scaled down:
// smoother edges than antialiasing alone gives at 32 pixels.
QImage supersampled(int size, QColor background, const std::function<void(QPainter&)>& draw) {
    // Example: size 32 at pixel scale 2 gives a 64-pixel result drawn on a 256-pixel image, with
    // the painter scaled by 8.
    constexpr int factor = 4;
    const int pixels = size * pixelScale();
    QImage big(pixels * factor, pixels * factor, QImage::Format_ARGB32_Premultiplied);
    // The colour stays wherever nothing is drawn; most callers pass transparent, the puppy black.
    big.fill(background);
    {
        // The painter lives in its own scope so painting ends before the image is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor * pixelScale(), factor * pixelScale());
        draw(p);
    }
    // Smooth scaling filters the large image down, which softens the edges; the device pixel ratio
    // set next makes the result measure size picture pixels.
    QImage small = big.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    small.setDevicePixelRatio(pixelScale());
    return small;
}

// Reflects across the vertical line x = axisX: the steps apply in reverse, so x becomes 2·axisX −
// x. Example: axis 16 takes x 13 to 19.
QPainterPath mirrored(const QPainterPath& path, qreal axisX) {
    QTransform flip;
    flip.translate(2 * axisX, 0);
    flip.scale(-1, 1);
    return flip.map(path);
}

// The colour fades to itself at zero alpha at the radius, so the glow's edge disappears without a
// visible rim.
QRadialGradient glow(QPointF centre, qreal radius, QColor colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    return g;
}

// Ten points alternate between r and 0.45 r every 36 degrees, starting straight up since y points
// down; the outline uses whatever pen the caller set.
void drawStar(QPainter& p, QPointF c, qreal r, QColor colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal rr = i % 2 == 0 ? r : r * 0.45;
        const QPointF at = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    p.setBrush(colour);
    p.drawPath(star);
}

// The puppy's face, shared by the live and the struck picture, in a 32 x 32 box.
void drawPuppyHead(QPainter& p, bool struck) {
    const QColor outline(60, 30, 10), ear(90, 48, 20), fur(200, 140, 80), muzzle(250, 232, 200);
    const QColor dark(34, 20, 10);
    // When struck, the face's top moves down 2 while its height shrinks by 2, so the chin stays at
    // y 27.5; the ears move down with it.
    const qreal squash = struck ? 2 : 0; // a struck puppy is pressed down a little

    p.setPen(QPen(outline, 0.9));
    p.setBrush(ear);
    // Ears are drawn first so the face covers their bases; each turns about its own root, outward
    // by 16 degrees, or 40 when struck.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(16 + side * 10, 12 + squash);
        p.rotate(side * (struck ? 40 : 16));
        p.drawEllipse(QPointF(0, 4), 4.4, 8.6);
        p.restore();
    }

    p.setBrush(fur);
    p.drawEllipse(QRectF(6, 5.5 + squash, 20, 22 - squash));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 184, 120));
    p.drawEllipse(QRectF(10, 7 + squash, 8, 5)); // light on the forehead
    p.setPen(QPen(outline, 0.7));
    p.setBrush(muzzle);
    // Muzzle over the lower face; the nose and its highlight go on top of it.
    p.drawEllipse(QPointF(16, 21.8), 6.4, 4.8);

    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(16, 19.2), 2.9, 2.0);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.1, 18.6), 0.8, 0.55);

    p.setBrush(Qt::NoBrush);
    // A short nose line and a two-arc mouth meeting under it at (16, 22.4).
    p.setPen(QPen(outline, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 21), QPointF(16, 22.4));
    QPainterPath mouth;
    mouth.moveTo(12.4, 22.2);
    mouth.quadTo(14.4, 24.4, 16, 22.4);
    mouth.quadTo(17.6, 24.4, 19.6, 22.2);
    p.drawPath(mouth);

    p.setPen(QPen(QColor(200, 30, 40), 0.6));
    p.setBrush(QColor(240, 120, 140));
    if (struck)
        p.drawEllipse(QPointF(18.4, 25), 1.8, 2.4); // tongue lolling to one side
    else
        p.drawEllipse(QPointF(16, 24.8), 2.0, 2.2);

    if (struck) {
        // Crossed-out eyes.
        p.setPen(QPen(dark, 1.5, Qt::SolidLine, Qt::RoundCap));
        // Each eye is an X of two strokes 4 wide and 3.8 tall, centred near where the live eyes
        // sit.
        for (qreal x : {11.6, 20.4}) {
            p.drawLine(QPointF(x - 2, 13.4), QPointF(x + 2, 17.2));
            p.drawLine(QPointF(x - 2, 17.2), QPointF(x + 2, 13.4));
        }
    } else {
        p.setPen(Qt::NoPen);
        // Each live eye gets a white glint up and to the left of its centre.
        for (qreal x : {11.8, 20.2}) {
            p.setBrush(dark);
            p.drawEllipse(QPointF(x, 14.8), 2.2, 2.6);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(x - 0.6, 13.9), 0.8, 0.8);
        }
    }
}

// The mallet in its own frame: the middle of the striking face at the origin, the barrel of
// the head standing up from it and the handle leaving its side to the right.
QPainterPath malletHead() {
    // The face at y 0 spans -5..5; the barrel rises to y -16, its sides bowing out to about ±5.8.
    QPainterPath head;
    head.moveTo(-5, 0);
    head.quadTo(-6.6, -8, -5, -16);
    head.lineTo(5, -16);
    head.quadTo(6.6, -8, 5, 0);
    head.closeSubpath();
    return head;
}
// Spans x 6..23 and y -10..-6, so the handle leaves the barrel just past its widest point, at the
// barrel's mid-height of -8.
const QRectF kMalletHandle(6, -10, 17, 4);
// Each band is 3.2 in from one end of the 16-tall barrel.
const qreal kMalletBands[] = {-12.8, -3.2};

} // namespace

// Sixteen fixed colours, many equal to colours the puppy pictures use, such as outline, ear, fur,
// muzzle, tongue and stars, with black first like the puppy's background.
QList<QRgb> puppyPalette() {
    return {qRgb(0, 0, 0),       qRgb(60, 30, 10),    qRgb(120, 66, 28),   qRgb(200, 140, 80),
            qRgb(232, 184, 120), qRgb(250, 232, 200), qRgb(255, 255, 255), qRgb(240, 120, 140),
            qRgb(200, 30, 40),   qRgb(255, 220, 40),  qRgb(240, 150, 30),  qRgb(34, 20, 10),
            qRgb(160, 100, 50),  qRgb(90, 48, 20),    qRgb(176, 120, 64),  qRgb(120, 20, 20)};
}

QImage puppy(bool struck) {
    // The puppy is the one picture here on an opaque black background.
    return supersampled(32, Qt::black, [struck](QPainter& p) {
        drawPuppyHead(p, struck);
        if (!struck)
            return;
        // A bump on the head and stars going round it.
        p.setPen(QPen(QColor(120, 20, 20), 0.6));
        // The bump sits above the right eye, red with a darker rim.
        p.setBrush(QColor(200, 30, 40));
        p.drawEllipse(QPointF(19.5, 7), 3, 2.4);
        // drawStar uses the current pen, so the pen is set before the three stars.
        p.setPen(QPen(QColor(240, 150, 30), 0.5));
        drawStar(p, QPointF(5, 4), 3.4, QColor(255, 220, 40));
        drawStar(p, QPointF(27.5, 4.5), 3.0, QColor(255, 220, 40));
        drawStar(p, QPointF(12, 2.6), 2.2, QColor(255, 220, 40));
    });
}

QImage mallet(bool striking) {
    if (!striking) {
        // Two colours: white wood with black outlines, tilted back a little; the middle of
        // the face is the hot spot.
        return supersampled(32, Qt::transparent, [](QPainter& p) {
            // The mallet frame's origin, the middle of the face, lands at (9.5, 22.5) before the
            // 10-degree turn.
            p.translate(9.5, 22.5);
            p.rotate(-10);
            p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::white);
            p.drawRoundedRect(kMalletHandle, 2, 2);
            p.drawPath(malletHead());
            p.setPen(QPen(Qt::black, 1.3));
            for (qreal y : kMalletBands)
                p.drawLine(QPointF(-5.6, y), QPointF(5.6, y));
            p.drawLine(QPointF(19, -9.5), QPointF(19, -6.5)); // end of the grip
        });
    }
    return supersampled(32, Qt::transparent, [](QPainter& p) {
        // Swung down and tilted forward, the face on a flash; the head covers the hot spot.
        const QPointF face(7, 20);
        QPainterPath burst;
        // Sixteen points every 22.5 degrees alternate between radius 7.5 and 3.2, giving an
        // eight-point burst centred on the face.
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * std::numbers::pi / 8;
            const qreal r = i % 2 == 0 ? 7.5 : 3.2;
            const QPointF at = face + QPointF(std::cos(a) * r, std::sin(a) * r);
            if (i == 0)
                burst.moveTo(at);
            else
                burst.lineTo(at);
        }
        burst.closeSubpath();
        p.setPen(QPen(QColor(240, 140, 20), 0.8));
        p.setBrush(QColor(255, 236, 90));
        p.drawPath(burst);

        // After these three steps the mallet is drawn with its face at (7, 20), turned 35 degrees
        // and at 80% size; the gradients below are set in that frame.
        p.translate(face);
        p.rotate(35);
        p.scale(0.8, 0.8);
        p.setPen(QPen(QColor(50, 26, 8), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Runs across the handle's height, light at the top.
        QLinearGradient wood(0, kMalletHandle.top(), 0, kMalletHandle.bottom());
        wood.setColorAt(0, QColor(232, 180, 104));
        wood.setColorAt(1, QColor(150, 90, 40));
        p.setBrush(wood);
        p.drawRoundedRect(kMalletHandle, 2, 2);
        // Runs across the head's width, brightest 35% of the way from the left.
        QLinearGradient head(-6, 0, 6, 0);
        head.setColorAt(0, QColor(150, 30, 24));
        head.setColorAt(0.35, QColor(232, 86, 62));
        head.setColorAt(1, QColor(104, 18, 14));
        p.setBrush(head);
        p.drawPath(malletHead());
        p.setPen(QPen(QColor(250, 210, 80), 1.6));
        for (qreal y : kMalletBands)
            p.drawLine(QPointF(-5.5, y), QPointF(5.5, y));
    });
}

// size is the side in picture pixels; the design is drawn in a 32-unit box.
QImage gameOverIcon(int size) {
    return supersampled(size, Qt::transparent, [size](QPainter& p) {
        // Scales the 32-unit design to the requested size, for example by 2 for size 64.
        p.scale(size / 32.0, size / 32.0);
        const QPointF c(16, 16);
        p.setPen(QPen(QColor(90, 0, 0), 1.6));
        // The gradient centre sits up and left of the disk centre (16, 16), placing the light spot
        // there.
        QRadialGradient disk(QPointF(12, 10), 20);
        disk.setColorAt(0, QColor(255, 110, 100));
        disk.setColorAt(0.5, QColor(222, 24, 24));
        disk.setColorAt(1, QColor(140, 0, 0));
        p.setBrush(disk);
        p.drawEllipse(c, 14.5, 14.5);
        // Round-capped white strokes 5 wide make an X across the disk; the translucent ellipse
        // after it adds a gloss near the top.
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(QRectF(7, 4, 13, 6));
    });
}

QImage arbiterSprite() {
    return supersampled(32, Qt::transparent, [](QPainter& p) {
        const QColor bronze(90, 56, 10);
        // Engine glow under the hull.
        p.setPen(Qt::NoPen);
        // Drawn first so the wings and hull cover most of the glow.
        p.setBrush(glow(QPointF(16, 26), 7, QColor(90, 190, 255, 220)));
        p.drawEllipse(QPointF(16, 26), 7, 6);

        QPainterPath wing;
        wing.moveTo(13, 9);
        wing.cubicTo(6, 9, 1.5, 17, 2, 29);
        wing.quadTo(6, 21.5, 13, 20);
        wing.closeSubpath();
        QLinearGradient gold(0, 4, 0, 28);
        gold.setColorAt(0, QColor(255, 236, 150));
        gold.setColorAt(0.5, QColor(222, 170, 50));
        gold.setColorAt(1, QColor(150, 96, 20));
        p.setPen(QPen(bronze, 0.8));
        p.setBrush(gold);
        p.drawPath(wing);
        // Mirroring about x 16 gives the right wing; the left wing's tip at x 2 becomes 30.
        p.drawPath(mirrored(wing, 16));

        QPainterPath hull;
        hull.moveTo(16, 1);
        hull.cubicTo(21, 5, 24, 12, 22.5, 19);
        hull.cubicTo(21.5, 24, 19, 27, 16, 28);
        hull.cubicTo(13, 27, 10.5, 24, 9.5, 19);
        hull.cubicTo(8, 12, 11, 5, 16, 1);
        hull.closeSubpath();
        // Horizontal gradient across the hull's width from 9 to 23, brightest left of centre.
        QLinearGradient hullShade(9, 0, 23, 0);
        hullShade.setColorAt(0, QColor(200, 150, 40));
        hullShade.setColorAt(0.4, QColor(255, 226, 130));
        hullShade.setColorAt(1, QColor(170, 110, 24));
        p.setBrush(hullShade);
        p.drawPath(hull);

        // Blue lights: the psionic core and the wing tips.
        p.setPen(QPen(QColor(20, 60, 140), 0.6));
        // The gradient centre is offset up and left of the ellipse centre (16, 14) to give a
        // highlight.
        QRadialGradient core(QPointF(15.3, 13), 4.5);
        core.setColorAt(0, QColor(230, 255, 255));
        core.setColorAt(0.45, QColor(80, 200, 255));
        core.setColorAt(1, QColor(20, 80, 200));
        p.setBrush(core);
        p.drawEllipse(QPointF(16, 14), 3.6, 4.4);
        p.setPen(Qt::NoPen);
        // The two tip lights mirror each other about x 16, at 16 ∓ 12.4.
        for (QPointF tip : {QPointF(3.6, 26), QPointF(28.4, 26)}) {
            p.setBrush(glow(tip, 2.6, QColor(140, 230, 255, 255)));
            p.drawEllipse(tip, 2.6, 2.6);
        }
        p.setBrush(QColor(90, 200, 255));
        p.drawEllipse(QPointF(16, 23.5), 1.3, 1.3);
    });
}

QImage needleSprite() {
    return supersampled(32, Qt::transparent, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Soft halo, flattened to the needle's shape.
        p.save();
        p.translate(16, 16);
        // The circle of radius 16 becomes 32 wide and about 14.7 tall.
        p.scale(1, 0.46);
        QRadialGradient halo(QPointF(0, 0), 16);
        halo.setColorAt(0, QColor(120, 160, 255, 200));
        halo.setColorAt(0.6, QColor(110, 90, 255, 110));
        halo.setColorAt(1, QColor(90, 60, 255, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(0, 0), 16, 16);
        p.restore();

        QPainterPath blade;
        blade.moveTo(0.5, 16);
        // With control points at y 12.2 and 19.8, the blade's edges reach y 13.15 and 18.85,
        // inside the 13..19 gradient below.
        blade.cubicTo(8, 12.2, 24, 12.2, 31.5, 16);
        blade.cubicTo(24, 19.8, 8, 19.8, 0.5, 16);
        blade.closeSubpath();
        QLinearGradient energy(0, 13, 0, 19);
        energy.setColorAt(0, QColor(80, 200, 255));
        energy.setColorAt(0.5, QColor(240, 255, 255));
        energy.setColorAt(1, QColor(60, 140, 255));
        p.setBrush(energy);
        p.drawPath(blade);
        p.setBrush(Qt::white);
        // A flat white ellipse 14 wide along the middle as the bright core.
        p.drawEllipse(QPointF(16, 16), 7, 1.3);

        // Sparks along the edges.
        p.setBrush(QColor(200, 240, 255, 230));
        // Two sparks above and two below, near the blade's edges.
        for (QPointF spark :
             {QPointF(7, 12.4), QPointF(21, 11.8), QPointF(12, 19.8), QPointF(26, 19.2)})
            p.drawEllipse(spark, 0.7, 0.7);
    });
}

QImage spaceBackground() {
    // Sizes are picture pixels, so the image grows with the pixel scale.
    constexpr int w = 640, h = 480;
    QImage image = newCanvas(w, h, QColor(2, 2, 14));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(2, 2, 14));
    sky.setColorAt(0.7, QColor(10, 6, 34));
    sky.setColorAt(1, QColor(24, 10, 44));
    p.fillRect(pictureRect(image), sky);

    // Fixed seed: the same sky on every build.
    QRandomGenerator random(511);
    // Every draw below takes numbers from the same generator in order, so changing a count or the
    // order of the loops moves everything after it.
    p.setPen(Qt::NoPen);
    const QColor nebulae[] = {QColor(120, 40, 160, 60), QColor(30, 90, 170, 55),
                              QColor(170, 50, 110, 45), QColor(40, 140, 150, 40)};
    // Fourteen nebulae in the top 75%, cycling through the four colours, each a glow turned by up
    // to 180 degrees and flattened to 45..85% of its height.
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.bounded(w * 1.0), random.bounded(h * 0.75));
        const qreal r = 50 + random.bounded(110.0);
        p.save();
        p.translate(at);
        p.rotate(random.bounded(180.0));
        p.scale(1.0, 0.45 + random.bounded(0.4));
        p.setBrush(glow(QPointF(0, 0), r, nebulae[i % 4]));
        p.drawEllipse(QPointF(0, 0), r, r);
        p.restore();
    }

    for (int i = 0; i < 900; ++i) {
        const QPointF at(random.bounded(w * 1.0), random.bounded(h * 1.0));
        // bounded(176) gives 0..175, so brightness runs 80..255; tint picks bluish, reddish or
        // grey.
        const int brightness = 80 + random.bounded(176);
        const int tint = random.bounded(3);
        const QColor colour = tint == 0   ? QColor(brightness, brightness, 255)
                              : tint == 1 ? QColor(255, brightness, brightness * 3 / 4)
                                          : QColor(brightness, brightness, brightness);
        p.setBrush(colour);
        // Radii 0.5..1.0 on each axis.
        p.drawEllipse(at, 0.5 + random.bounded(0.5), 0.5 + random.bounded(0.5));
    }
    // Eighteen brighter stars in the top 80%, each a glow, a cross of lines reaching 1.6 times its
    // radius each way, and a white dot.
    for (int i = 0; i < 18; ++i) {
        const QPointF at(random.bounded(w * 1.0), random.bounded(h * 0.8));
        const qreal r = 3 + random.bounded(5.0);
        p.setBrush(glow(at, r, QColor(200, 220, 255, 200)));
        p.drawEllipse(at, r, r);
        // The pen is set only for the cross lines and cleared again before the dot.
        p.setPen(QPen(QColor(220, 235, 255, 150), 0.8));
        p.drawLine(at - QPointF(r * 1.6, 0), at + QPointF(r * 1.6, 0));
        p.drawLine(at - QPointF(0, r * 1.6), at + QPointF(0, r * 1.6));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at, 1.1, 1.1);
    }

    // A small moon high up and the enemy planet's rim along the bottom.
    const QPointF moon(520, 92);
    // A faint glow of radius 46 around a moon face of radius 24 lit from the upper left.
    p.setBrush(glow(moon, 46, QColor(160, 200, 255, 70)));
    p.drawEllipse(moon, 46, 46);
    QRadialGradient moonFace(moon - QPointF(8, 8), 30);
    moonFace.setColorAt(0, QColor(200, 196, 210));
    moonFace.setColorAt(1, QColor(70, 66, 96));
    p.setBrush(moonFace);
    p.drawEllipse(moon, 24, 24);

    // The centre lies 600 below the bottom and the radius is 660, so the planet's top is at y 420
    // and only a 60-pixel cap shows.
    const QPointF planet(320, h + 600);
    constexpr qreal radius = 660;
    QRadialGradient air(planet, radius + 16);
    // 660 / 676 ≈ 0.976, less 0.005: the haze is solid from just inside the ground's edge and
    // fades to nothing 16 pixels beyond it.
    air.setColorAt(radius / (radius + 16) - 0.005, QColor(255, 150, 80, 170));
    air.setColorAt(1, QColor(255, 150, 80, 0));
    p.setBrush(air);
    p.drawEllipse(planet, radius + 16, radius + 16);
    // The ground gradient spans y 418..480, covering the visible cap from its top at 420.
    QLinearGradient ground(0, h - 62, 0, h);
    ground.setColorAt(0, QColor(150, 80, 50));
    ground.setColorAt(0.3, QColor(74, 34, 32));
    ground.setColorAt(1, QColor(26, 10, 18));
    p.setBrush(ground);
    p.drawEllipse(planet, radius, radius);
    return image;
}
