#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

enum class Suit { Spades, Hearts, Diamonds, Clubs };

// Device pixels per picture pixel of what is drawn now: 1 for the pictures the games load,
// 2 for their "@2x" variants for high-density screens. Every drawing works in picture pixels,
// so one drawing makes both.
void setPixelScale(int scale);
int pixelScale();

// An opaque image filled with one colour, ready for antialiased painting; width and height in
// picture pixels, so it holds pixelScale() times as many pixels each way.
QImage newCanvas(int width, int height, QColor fill);
// The same for an image with alpha, transparent.
QImage newTransparentCanvas(int width, int height);
// The image's rectangle in picture pixels.
QRect pictureRect(const QImage& image);

// Suit outline centred on the origin, spanning -1..1 on both axes.
QPainterPath suitPath(Suit suit);
QColor suitColor(Suit suit);
// A pip of the given height centred on `centre`; `flipped` turns it upside down.
void drawPip(QPainter& p, Suit suit, QPointF centre, qreal height, bool flipped = false);

// A faceted light-green gem filling `box`.
void drawCrystal(QPainter& p, const QRectF& box);

bool saveBmp24(const QImage& image, const QString& path);
bool savePng(const QImage& image, const QString& path);
