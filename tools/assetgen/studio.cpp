// Pictures of the studio info window: banner, motto, side strip, profile picture, the
// public-service background and the close button's glyph.
#include "assets.h"
#include "paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

// Builds a font that tries the given face first and then two fallback faces, so the text still
// renders when the first is missing. The size is set in pixels so the text fits the fixed canvas
// sizes.
QFont studioFont(const QString& face, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({face, QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

const QColor Green(0, 128, 0);

} // namespace

QImage studioBanner() {
    constexpr int w = 285, h = 57;
    QImage image = newCanvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The gradient runs along x only, from white at the left edge to pale green at the right edge.
    QLinearGradient fade(0, 0, w, 0);
    fade.setColorAt(0, Qt::white);
    fade.setColorAt(1, QColor(196, 236, 190));
    p.fillRect(pictureRect(image), fade);
    // Rising arcs behind the name, like a sunrise over a field.
    for (int i = 0; i < 4; ++i) {
        // Each arc is greener than the last (green 128, 158, 188, 218) and drawn at alpha 90, so
        // the arcs blend into the fade.
        p.setPen(QPen(QColor(0, 128 + 30 * i, 40, 90), 2));
        // Each step widens the box by 28 and shifts it left by 14, and grows it by 12 while
        // raising it by 6. That keeps every arc centred at (250, 59), just below the 57-row
        // canvas, so only upper halves show; the angles are in sixteenths of a degree.
        p.drawArc(QRectF(190 - 14 * i, 14 - 6 * i, 120 + 28 * i, 90 + 12 * i), 0, 180 * 16);
    }
    drawCrystal(p, QRectF(4, 4, 48, 49));
    p.setPen(Green);
    p.setFont(studioFont(QStringLiteral("AR PL UKai CN"), 24, true));
    // The name starts at x 58, right of the crystal (x 4 to 52). Its 32-row box leaves rows 34 to
    // 52 for the subtitle.
    p.drawText(QRectF(58, 2, 225, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Orvane软件实验室"));
    p.setPen(QColor(60, 90, 60));
    p.setFont(studioFont(QStringLiteral("DejaVu Sans"), 11, false));
    p.drawText(QRectF(60, 34, 222, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORVANE SOFTWARE LAB · 战略伙伴"));
    return image;
}

QImage studioMotto() {
    constexpr int w = 170, h = 20;
    QImage image = newCanvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Green);
    p.setFont(studioFont(QStringLiteral("AR PL UKai CN"), 15, true));
    p.drawText(pictureRect(image), Qt::AlignCenter, QStringLiteral("真诚 · 创新 · 共享"));
    p.setPen(QColor(0, 128, 0, 120));
    // The rule sits at row 18 and is inset 4 pixels from each side.
    p.drawLine(4, h - 2, w - 5, h - 2);
    return image;
}

QImage studioSideStrip() {
    constexpr int w = 17, h = 227;
    QImage image = newCanvas(w, h, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fall(0, 0, 0, h);
    fall.setColorAt(0, QColor(0, 150, 0));
    fall.setColorAt(1, QColor(170, 230, 160));
    p.fillRect(pictureRect(image), fall);
    p.setPen(Qt::white);
    p.setFont(studioFont(QStringLiteral("DejaVu Sans"), 12, true));
    const QString letters = QStringLiteral("ORVANE");
    for (int i = 0; i < letters.size(); ++i)
        p.drawText(QRectF(0, 8 + 18 * i, w, 18), Qt::AlignCenter, letters.mid(i, 1));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 255, 255, 200 - 30 * i));
        p.setPen(Qt::NoPen);
        // The dots sit at rows 140 to 208, 17 apart. Radius shrinks from 4 to 2 and alpha from 200
        // to 80, so they fade down the strip.
        p.drawEllipse(QPointF(w / 2.0, 140 + 17 * i), 4 - 0.5 * i, 4 - 0.5 * i);
    }
    return image;
}

QImage studioPortrait() {
    constexpr int w = 62, h = 96;
    QImage image = newCanvas(w, h, QColor(220, 240, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(120, 180, 240));
    sky.setColorAt(1, QColor(225, 242, 255));
    // Only the top 60 rows get sky; the canvas colour shows below until the hill covers it.
    p.fillRect(QRectF(0, 0, w, 60), sky);
    // A small studio house on a green hill, a tree beside it.
    p.setBrush(QColor(60, 160, 60));
    p.setPen(Qt::NoPen);
    // The ellipse spans x -30 to 92 and rows 52 to 122, wider and deeper than the 62 x 96 canvas,
    // so only its top curve shows as the hill.
    p.drawEllipse(QRectF(-30, 52, 122, 70));
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(QRectF(14, 44, 30, 24));
    p.setBrush(QColor(190, 50, 40));
    QPolygonF roof;
    // The roof corners at x 10 and 48 overhang the wall (x 14 to 44) by 4. The peak at 29 is the
    // wall's centre.
    roof << QPointF(10, 46) << QPointF(29, 30) << QPointF(48, 46);
    p.drawPolygon(roof);
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(25, 54, 8, 14));
    p.setBrush(QColor(120, 190, 240));
    p.drawRect(QRectF(17, 49, 6, 6));
    p.drawRect(QRectF(36, 49, 6, 6));
    p.setBrush(QColor(100, 70, 40));
    p.drawRect(QRectF(51, 48, 3, 16));
    p.setBrush(QColor(20, 120, 30));
    p.drawEllipse(QRectF(45, 32, 15, 20));
    p.setPen(Qt::white);
    p.setFont(studioFont(QStringLiteral("AR PL UKai CN"), 12, true));
    p.drawText(QRectF(0, 76, w, 18), Qt::AlignCenter, QStringLiteral("Orvane"));
    p.setPen(QPen(Green, 2));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by 1 so the 2-pixel pen stays inside the canvas.
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return image;
}

QImage publicServiceBackground() {
    constexpr int w = 459, h = 327;
    QImage image = newCanvas(w, h, QColor(10, 30, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Dusk over a forest: dark enough for lime writing.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(8, 22, 58));
    sky.setColorAt(0.55, QColor(30, 60, 90));
    sky.setColorAt(1, QColor(20, 50, 30));
    p.fillRect(pictureRect(image), sky);
    // With a fixed seed the picture is identical on every run. The same generator later places the
    // trees, so changing the star count or draw order moves the trees too.
    QRandomGenerator stars(936);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        p.setBrush(QColor(255, 255, 230, 80 + stars.bounded(150)));
        const qreal r = 0.6 + stars.bounded(10) / 10.0;
        // Stars land only in the top 150 rows, above the hills, which begin near row 200.
        p.drawEllipse(QPointF(stars.bounded(w), stars.bounded(150)), r, r);
    }
    p.setBrush(QColor(250, 245, 210));
    p.drawEllipse(QPointF(400, 50), 20, 20);
    p.setBrush(QColor(20, 36, 70));
    // A sky-coloured disc offset up and right covers most of the moon and leaves a crescent.
    p.drawEllipse(QPointF(409, 44), 18, 18);
    // Hills, then a row of pine trees in front.
    p.setBrush(QColor(16, 60, 36));
    QPainterPath hills;
    hills.moveTo(0, 250);
    hills.cubicTo(120, 200, 220, 260, 320, 225);
    hills.cubicTo(380, 205, 430, 215, w, 230);
    hills.lineTo(w, h);
    hills.lineTo(0, h);
    hills.closeSubpath();
    p.drawPath(hills);
    for (int i = 0; i < 16; ++i) {
        // Trees are spaced 29 apart from x 8, with 0 to 9 pixels of jitter. The last one sits at
        // most at x 452, inside the 459 width.
        const qreal x = 8 + i * 29 + stars.bounded(10);
        const qreal base = 300 + stars.bounded(18);
        const qreal height = 50 + stars.bounded(40);
        p.setBrush(QColor(8, 40 + stars.bounded(30), 20));
        QPolygonF tree;
        tree << QPointF(x, base - height) << QPointF(x + 14, base) << QPointF(x - 14, base);
        p.drawPolygon(tree);
    }
    p.setBrush(QColor(10, 30, 16));
    // This band covers rows 312 to 327, hiding the tree bases, which fall between rows 300 and
    // 317.
    p.drawRect(QRectF(0, 312, w, 15));
    return image;
}

QImage closeGlyph() {
    QImage image = newTransparentCanvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is centred at (12, 11), up and left of the disc centre (16, 16), which gives a
    // lit look.
    QRadialGradient ball(QPointF(12, 11), 18);
    ball.setColorAt(0, QColor(120, 220, 110));
    ball.setColorAt(1, QColor(0, 110, 0));
    p.setBrush(ball);
    p.setPen(QPen(QColor(0, 80, 0), 1.5));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    // The two strokes cross at (16, 16), the disc centre. Round caps soften the ends of the
    // 3.5-wide pen.
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
    return image;
}
