/*
 * Paints a puzzle tile for a board index. lookOf gives each index a size in picture pixels, three
 * colours and whether the name runs top to bottom. puzzlePiece paints the face, bevel and studded
 * frame on a canvas from newCanvas, then drawName fits the name's characters inside the frame.
 * Sizes are in picture pixels, so the current pixel scale decides the image's pixel size.
 */
#include "assets.h"
#include "paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// tile is the face colour, ink fills the characters, and trim draws the inner frame and its studs.
struct PieceLook {
    QString name;
    int width, height;
    QColor tile, ink, trim;
    bool stacked; // characters one above the other
};

// Board index -> piece: the tall pieces are the four tigers, the wide one Guan Yu, the large
// one Cao Cao and the small ones soldiers. Each general wears his traditional colour.
PieceLook lookOf(int index) {
    // Indices 0 to 5 have their own look; any other index, negative ones included, falls to the
    // default 74 x 71 tile.
    const QColor gold(250, 206, 84);
    switch (index) {
    case 0:
        return {QStringLiteral("张飞"), 74,  142, QColor(44, 44, 54), QColor(244, 244, 244),
                QColor(170, 170, 186),  true};
    case 1:
        return {QStringLiteral("曹操"), 148, 142, QColor(158, 22, 30), gold, gold, false};
    case 2:
        return {QStringLiteral("赵云"), 74,  142, QColor(226, 230, 240), QColor(24, 52, 140),
                QColor(90, 120, 196),   true};
    case 3:
        return {QStringLiteral("马超"), 74,  142, QColor(42, 96, 170), QColor(246, 248, 255),
                QColor(170, 206, 250),  true};
    case 4:
        return {QStringLiteral("关羽"), 148, 71, QColor(22, 112, 54), gold, gold, false};
    case 5:
        return {QStringLiteral("黄忠"), 74,  142, QColor(232, 180, 40), QColor(92, 42, 8),
                QColor(150, 86, 20),    true};
    default:
        return {QStringLiteral("兵"), 74,   71, QColor(176, 128, 78), QColor(62, 30, 8),
                QColor(110, 70, 34),  false};
    }
}

QFont kaiFont(int pixelSize) {
    QFont font;
    // The families are tried in order; if neither is installed, Qt picks a substitute.
    font.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void drawName(QPainter& p, const PieceLook& look, const QRectF& area) {
    // Each character in its own cell along the piece, all scaled alike to fill their cells.
    const int count = static_cast<int>(look.name.size());
    // Size 100 only sets the path's units for measuring, since each glyph is rescaled below.
    const QFont font = kaiFont(100);
    QList<QRectF> cells;
    QList<QPainterPath> glyphs;
    // 10 caps the scale; taking the minimum over every character gives all of them the scale of
    // the one that fits worst, so they come out at one size.
    qreal scale = 10;
    for (int i = 0; i < count; ++i) {
        // Stacked names split the area into rows, others into columns, one per character.
        const QRectF cell = look.stacked
                                ? QRectF(area.left(), area.top() + i * area.height() / count,
                                         area.width(), area.height() / count)
                                : QRectF(area.left() + i * area.width() / count, area.top(),
                                         area.width() / count, area.height());
        QPainterPath path;
        path.addText(0, 0, font, look.name.mid(i, 1));
        const QRectF bounds = path.boundingRect();
        // Each glyph may take 86% of its cell each way. Example: a stacked two-character name on a
        // 74 x 142 piece gets a 55 x 123 area, so cells are 55 x 61.5 and a glyph is at most 47.3
        // x 52.9.
        scale = qMin(scale, qMin(cell.width() * 0.86 / bounds.width(),
                                 cell.height() * 0.86 / bounds.height()));
        cells.append(cell);
        glyphs.append(path);
    }
    // Lightness runs 0..255, so ink below the midpoint counts as dark and gets a lighter rim.
    const bool darkInk = look.ink.lightness() < 128;
    for (int i = 0; i < count; ++i) {
        QTransform fit;
        fit.translate(cells[i].center().x(), cells[i].center().y());
        fit.scale(scale, scale);
        // The steps apply to points in reverse order: the glyph's centre moves to the origin, is
        // scaled, then moves to the cell's centre.
        fit.translate(-glyphs[i].boundingRect().center().x(),
                      -glyphs[i].boundingRect().center().y());
        const QPainterPath path = fit.map(glyphs[i]);
        // Shadow, then a contrasting rim, then the ink stroked a little to embolden the
        // brush strokes of the Kai face.
        const QColor rim = darkInk ? look.tile.lighter(135) : look.tile.darker(200);
        p.setPen(QPen(QColor(0, 0, 0, 100), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, 100));
        // The shadow is the same thickened shape offset 2 pixels right and down, black at alpha
        // 100.
        p.drawPath(path.translated(2, 2));
        p.setPen(QPen(rim, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(rim);
        p.drawPath(path);
        p.setPen(QPen(look.ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(look.ink);
        p.drawPath(path);
    }
}

} // namespace

QImage puzzlePiece(int index) {
    const PieceLook look = lookOf(index);
    const int w = look.width, h = look.height;
    QImage image = newCanvas(w, h, look.tile);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient runs from the top-left down and slightly right, from lighter to darker tile
    // colour.
    QLinearGradient face(0, 0, w * 0.3, h);
    face.setColorAt(0, look.tile.lighter(122));
    face.setColorAt(1, look.tile.darker(118));
    p.fillRect(pictureRect(image), face);

    // A raised tile: light top and left edges, dark bottom and right edges.
    const int bevel = 3;
    p.setPen(Qt::NoPen);
    p.setBrush(look.tile.lighter(160));
    // A light L-shaped band 3 pixels wide along the top and left; the next polygon is the matching
    // dark band along the bottom and right, meeting it at the top-right and bottom-left corners.
    p.drawPolygon(QPolygonF{{QPointF(0, 0), QPointF(w, 0), QPointF(w - bevel, bevel),
                             QPointF(bevel, bevel), QPointF(bevel, h - bevel), QPointF(0, h)}});
    p.setBrush(look.tile.darker(170));
    p.drawPolygon(
        QPolygonF{{QPointF(w, h), QPointF(0, h), QPointF(bevel, h - bevel),
                   QPointF(w - bevel, h - bevel), QPointF(w - bevel, bevel), QPointF(w, 0)}});

    // Inner frame with small corner studs.
    const QRectF frame = QRectF(pictureRect(image)).adjusted(6.5, 6.5, -6.5, -6.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.trim, 1.4));
    p.drawRoundedRect(frame, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(look.trim);
    for (QPointF corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        p.drawEllipse(corner, 2.2, 2.2);

    // The name area sits 3 pixels inside the frame.
    drawName(p, look, frame.adjusted(3, 3, -3, -3));
    return image;
}
