#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

enum class Suit { Spades, Hearts, Diamonds, Clubs };

// An opaque image filled with one colour, ready for antialiased painting.
QImage newCanvas(int width, int height, QColor fill);

// Suit outline centred on the origin, spanning -1..1 on both axes.
QPainterPath suitPath(Suit suit);
QColor suitColor(Suit suit);
// A pip of the given height centred on `centre`; `flipped` turns it upside down.
void drawPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool flipped = false);

// A faceted light-green gem filling `box`.
void drawCrystal(QPainter& p, const QRectF& box);

bool saveBmp24(const QImage& image, const QString& path);
bool savePng(const QImage& image, const QString& path);
