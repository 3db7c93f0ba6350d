/*
 * Draws the 89 x 121 playing card faces: a white rounded card on the table colour, one large pip
 * for the ace, a grid of pips for 2 to 10, and a two-ended court figure for 11 to 13, with the
 * rank and suit index in two opposite corners. cardFace picks the suit from the value and chooses
 * the painter. drawPips takes its spot positions from pipLayout. drawCourt paints drawCourtHalf
 * twice under a half-card clip, the second time rotated 180 degrees about the card centre, and
 * drawCourtHalf runs drawRobe, drawHeldItem and drawHead in that order, so each later part
 * overlaps the earlier ones.
 */
#include "assets.h"
#include "paint.h"

#include <QFont>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr qreal kWidth = 89;
constexpr qreal kHeight = 121;
// The card centre, (44.5, 60.5); the court clip and the 180 degree turns both pivot on it.
constexpr qreal kMidX = kWidth / 2;
constexpr qreal kMidY = kHeight / 2;
const QColor kTable(0, 0, 128);
const QColor kInk(34, 34, 40);
const QColor kGold(236, 186, 44);
const QColor kSkin(250, 218, 180);

// Suits rotate with the value so that any four dealt cards look varied.
Suit suitOf(int value) { return static_cast<Suit>(value % 4); }

// Ranks 2 to 10 are printed as plain numbers; only 1, 11, 12 and 13 get letters.
QString rankText(int value) {
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(value);
    }
}

// Paints one corner index, rank above suit, in the top-left corner; cardFace calls it a second
// time under a 180 degree rotation for the opposite corner.
void drawIndex(QPainter& p, int value, Suit suit) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    // "10" is the only two-character rank, so it is condensed and its letters drawn 1 px closer to
    // fit the 19 px wide box.
    if (value == 10) {
        font.setStretch(QFont::Condensed);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    }
    p.setFont(font);
    p.setPen(suitColor(suit));
    p.drawText(QRectF(1, 3, 19, 15), Qt::AlignCenter, rankText(value));
    drawPip(p, suit, QPointF(10.5, 25), 9);
}

// Pip spots in the usual layouts: column 0..2, row 0 (top) .. 1 (bottom).
struct Spot {
    int column;
    qreal row;
};

// Each spot gives a column (0 left, 1 middle, 2 right) and a row as a fraction of the pip area's
// height. For example, 7 is the six side spots plus a middle spot at row 0.25. Values outside
// 2..10 get no spots, because the ace and the courts are drawn by other code.
std::vector<Spot> pipLayout(int value) {
    const std::vector<Spot> sides4{{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    const std::vector<Spot> sides6{{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    const std::vector<Spot> sides8{{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3},
                                   {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
    // Takes the base layout by value, so sides4, sides6 and sides8 stay unchanged for the other
    // cases.
    auto with = [](std::vector<Spot> spots, std::initializer_list<Spot> extra) {
        spots.insert(spots.end(), extra);
        return spots;
    };
    switch (value) {
    case 2:
        return {{1, 0}, {1, 1}};
    case 3:
        return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
        return sides4;
    case 5:
        return with(sides4, {{1, 0.5}});
    case 6:
        return sides6;
    case 7:
        return with(sides6, {{1, 0.25}});
    case 8:
        return with(sides6, {{1, 0.25}, {1, 0.75}});
    case 9:
        return with(sides8, {{1, 0.5}});
    case 10:
        return with(sides8, {{1, 1.0 / 6}, {1, 5.0 / 6}});
    default:
        return {};
    }
}

// Maps each spot to pixels: columns at x 29, 44.5 and 60, rows spread over y 20..101. For 7, the
// extra spot at row 0.25 lands at y = 20 + 0.25 * 81 = 40.25.
void drawPips(QPainter& p, int value, Suit suit) {
    const qreal columns[] = {29, kMidX, 60};
    const qreal top = 20, bottom = 101;
    // Nine and ten pack four spots into a side column, so their pips are 1 px smaller.
    const qreal size = value >= 9 ? 15 : 16;
    for (const Spot& s : pipLayout(value)) {
        const QPointF centre(columns[s.column], top + s.row * (bottom - top));
        // The last argument is true only for spots below the middle row; the 0.51 threshold keeps
        // the middle row at 0.5 with the upper spots.
        drawPip(p, suit, centre, size, s.row > 0.51);
    }
}

// Sets up every outlined filled shape of the court figures: a thin round-jointed ink outline
// around the given fill.
void outlined(QPainter& p, const QColor& fill) {
    p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

constexpr qreal cx = kMidX;

// The robe runs from y 42 down to 62, past the card middle at 60.5. drawCourt's clip cuts it off
// there, so the two mirrored halves meet in a clean line.
void drawRobe(QPainter& p, const QColor& robe, const QColor& trim) {
    QPainterPath body;
    body.moveTo(cx - 19, 62);
    body.lineTo(cx - 19, 50);
    body.quadTo(cx - 18, 43, cx - 10, 42);
    body.lineTo(cx + 10, 42);
    body.quadTo(cx + 18, 43, cx + 19, 50);
    body.lineTo(cx + 19, 62);
    body.closeSubpath();
    outlined(p, robe);
    p.drawPath(body);
    outlined(p, trim);
    p.drawRect(QRectF(cx - 5, 46, 10, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (qreal y : {50.0, 55.0, 60.0})
        p.drawEllipse(QPointF(cx, y), 1.5, 1.5);
    for (qreal dx : {-12.0, 12.0}) {
        p.drawEllipse(QPointF(cx + dx, 57), 1.5, 1.5);
        p.drawEllipse(QPointF(cx - dx * 0.75, 53), 1.2, 1.2);
    }
}

// The held item and the small suit mark stand on opposite sides.
void drawHeldItem(QPainter& p, int value, Suit suit, const QColor& trim) {
    // The king holds his item on the figure's left and everyone else on the right, and the suit
    // mark goes on the other side.
    const bool itemLeft = value == 13;
    const qreal itemX = itemLeft ? cx - 15 : cx + 15;
    drawPip(p, suit, QPointF(itemLeft ? cx + 18 : cx - 18, 20), 9);
    if (value == 13) {
        outlined(p, QColor(214, 218, 228));
        p.drawPolygon(
            QPolygonF{{QPointF(itemX - 1.6, 48), QPointF(itemX - 1.6, 20), QPointF(itemX, 16),
                       QPointF(itemX + 1.6, 20), QPointF(itemX + 1.6, 48)}});
        outlined(p, kGold);
        p.drawRect(QRectF(itemX - 5, 47.5, 10, 2.5));
    } else if (value == 12) {
        p.setPen(QPen(QColor(40, 130, 50), 1.4));
        p.drawLine(QPointF(itemX - 1, 54), QPointF(itemX, 30));
        outlined(p, QColor(232, 60, 90));
        for (int i = 0; i < 5; ++i) {
            // The five petals sit 72 degrees apart on a 3.2 px circle around (itemX, 28). Petal 0
            // has sin 0 and cos 1, so it lands straight above the centre at y 24.8.
            const qreal a = i * 2 * std::numbers::pi / 5;
            p.drawEllipse(QPointF(itemX + 3.2 * std::sin(a), 28 - 3.2 * std::cos(a)), 2.4, 2.4);
        }
        outlined(p, kGold);
        p.drawEllipse(QPointF(itemX, 28), 1.8, 1.8);
    } else {
        p.setPen(QPen(QColor(120, 76, 36), 1.6));
        p.drawLine(QPointF(itemX, 60), QPointF(itemX, 20));
        outlined(p, QColor(214, 218, 228));
        p.drawPolygon(
            QPolygonF{{QPointF(itemX, 14), QPointF(itemX + 2.5, 20), QPointF(itemX + 7, 22),
                       QPointF(itemX + 6, 27), QPointF(itemX, 25), QPointF(itemX - 2.5, 20)}});
    }

    // The arm reaches from the shoulder to the hand that grips the item.
    const qreal side = itemLeft ? -1 : 1;
    QPainterPath sleeve;
    sleeve.moveTo(cx + side * 10, 44);
    sleeve.quadTo(cx + side * 17, 44, itemX + side * 3, 49);
    sleeve.lineTo(itemX - side * 1, 54);
    sleeve.quadTo(cx + side * 10, 51, cx + side * 6, 50);
    sleeve.closeSubpath();
    outlined(p, trim);
    p.drawPath(sleeve);
    outlined(p, kSkin);
    p.drawEllipse(QPointF(itemX, 51.5), 2.6, 2.6);
}

void drawHead(QPainter& p, int value, const QColor& trim) {
    const QColor hair = value == 12   ? QColor(236, 196, 78)
                        : value == 13 ? QColor(236, 236, 236)
                                      : QColor(128, 76, 34);
    // The queen's hair is drawn first, so the neck, collar and face painted next overlap it and it
    // shows only around the head.
    if (value == 12) {
        outlined(p, hair);
        p.drawRoundedRect(QRectF(cx - 10, 24, 20, 22), 6, 6);
    }

    // The neck and collar come before the face so that the face oval covers their upper edges.
    outlined(p, kSkin);
    p.drawRect(QRectF(cx - 3, 37, 6, 6));
    QPainterPath collar;
    collar.moveTo(cx - 12, 41.5);
    collar.quadTo(cx, 53, cx + 12, 41.5);
    collar.lineTo(cx + 8, 41.5);
    collar.quadTo(cx, 47, cx - 8, 41.5);
    collar.closeSubpath();
    outlined(p, kGold);
    p.drawPath(collar);

    outlined(p, kSkin);
    p.drawEllipse(QPointF(cx, 31), 7, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(cx - 2.8, 30), 0.9, 0.9);
    p.drawEllipse(QPointF(cx + 2.8, 30), 0.9, 0.9);

    // The king's beard is painted over the lower face; the other figures get a small red mouth
    // line instead.
    if (value == 13) {
        QPainterPath beard;
        beard.moveTo(cx - 7, 30);
        beard.quadTo(cx - 6.5, 45, cx, 46);
        beard.quadTo(cx + 6.5, 45, cx + 7, 30);
        beard.quadTo(cx + 5, 36, cx, 35);
        beard.quadTo(cx - 5, 36, cx - 7, 30);
        outlined(p, hair);
        p.drawPath(beard);
    } else {
        p.setPen(QPen(QColor(200, 50, 60), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx - 1.8, 35), QPointF(cx + 1.8, 35));
    }

    // Headwear by rank: a tall crown with a jewel for 13, a lower crown topped by three gold beads
    // for 12, and a cap with a gold band and a feather otherwise.
    if (value == 13) {
        outlined(p, kGold);
        p.drawPolygon(QPolygonF{{QPointF(cx - 8.5, 25), QPointF(cx - 10, 15), QPointF(cx - 5, 19.5),
                                 QPointF(cx, 14), QPointF(cx + 5, 19.5), QPointF(cx + 10, 15),
                                 QPointF(cx + 8.5, 25)}});
        outlined(p, trim);
        p.drawEllipse(QPointF(cx, 21.5), 1.6, 1.6);
    } else if (value == 12) {
        outlined(p, kGold);
        p.drawPolygon(QPolygonF{{QPointF(cx - 7, 24), QPointF(cx - 7.5, 18), QPointF(cx - 3.5, 21),
                                 QPointF(cx, 17), QPointF(cx + 3.5, 21), QPointF(cx + 7.5, 18),
                                 QPointF(cx + 7, 24)}});
        for (qreal dx : {-7.5, 0.0, 7.5})
            p.drawEllipse(QPointF(cx + dx, dx == 0 ? 16.5 : 17.5), 1.3, 1.3);
    } else {
        QPainterPath cap;
        cap.moveTo(cx - 9, 27);
        cap.quadTo(cx - 10, 17, cx + 1, 17);
        cap.quadTo(cx + 12, 18, cx + 9, 27);
        cap.closeSubpath();
        outlined(p, trim);
        p.drawPath(cap);
        outlined(p, kGold);
        p.drawRect(QRectF(cx - 9, 24.5, 18, 2.5));
        QPainterPath feather;
        feather.moveTo(cx + 4, 19);
        feather.quadTo(cx + 10, 11, cx + 13, 14);
        feather.quadTo(cx + 9, 15, cx + 5, 20);
        feather.closeSubpath();
        outlined(p, QColor(250, 250, 250));
        p.drawPath(feather);
    }
}

// The upper half of a court figure; the card shows it twice, head to head.
void drawCourtHalf(QPainter& p, int value, Suit suit) {
    // Red suits get a red robe with blue trim, black suits the reverse, so the trim always
    // contrasts with the robe.
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    const QColor robe = red ? QColor(200, 36, 44) : QColor(36, 72, 176);
    const QColor trim = red ? QColor(36, 72, 176) : QColor(200, 36, 44);
    drawRobe(p, robe, trim);
    drawHeldItem(p, value, suit, trim);
    drawHead(p, value, trim);
}

void drawCourt(QPainter& p, int value, Suit suit) {
    // The frame spans x 19.5..69.5 and y 12.5..108.5, leaving room for the corner indices.
    const QRectF frame(19.5, 12.5, kWidth - 39, kHeight - 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 226));
    p.drawRect(frame);
    for (bool lower : {false, true}) {
        p.save();
        if (lower) {
            // Translating to the far corner and then turning 180 degrees maps each point (x, y) to
            // (89 - x, 121 - y). The same upper-half clip rectangle therefore covers the lower
            // half in screen terms.
            p.translate(kWidth, kHeight);
            p.rotate(180);
        }
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), kMidY - frame.top()));
        drawCourtHalf(p, value, suit);
        // restore drops both the rotation and the clip before the next half and before the frame
        // lines.
        p.restore();
    }
    p.setPen(QPen(kInk, 0.8));
    // Drawing the divider after both halves hides where the two clipped figures meet.
    p.drawLine(QPointF(frame.left(), kMidY), QPointF(frame.right(), kMidY));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1));
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(suitColor(suit), 1));
    p.drawRect(frame);
}

} // namespace

QImage cardFace(int value) {
    // The canvas starts in the table colour, and the white card is drawn with rounded corners, so
    // the corners outside the rounding show the table.
    QImage image = newCanvas(int(kWidth), int(kHeight), kTable);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 6, 6);

    const Suit suit = suitOf(value);
    // Ace: one centred pip of size 44 and no grid.
    if (value == 1)
        drawPip(p, suit, QPointF(kMidX, kMidY), 44);
    else if (value >= 11)
        drawCourt(p, value, suit);
    else
        drawPips(p, value, suit);

    // Both indices are drawn last, so no pip or court frame covers them.
    for (bool lower : {false, true}) {
        p.save();
        if (lower) {
            p.translate(kWidth, kHeight);
            p.rotate(180);
        }
        drawIndex(p, value, suit);
        p.restore();
    }
    return image;
}
