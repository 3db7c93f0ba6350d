#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <vector>

// Encoders for the classic Windows formats the programs load, written byte by byte so that
// colour depths, masks and hot spots are exactly what the games expect.

// Up to `colors` colours for `image`, black first (the colour under an icon's mask), then the
// image's own colours, the most common first.
QList<QRgb> ownPalette(const QImage& image, int colors);
// The image as a paletted file stores it: every opaque pixel replaced by the nearest palette
// colour (no dithering); pixels with alpha below 128 become fully transparent, the rest opaque.
QImage mapToPalette(const QImage& image, const QList<QRgb>& palette);

// One image of an icon or cursor. With a palette (2, 16 or 256 colours) it is stored with 1, 4
// or 8 bits a pixel and `image` must hold only palette colours and 0/255 alpha (see
// mapToPalette); without one it is stored with 32 bits a pixel and its alpha channel.
struct IconImage {
    QImage image;
    QList<QRgb> palette;
};

// A 16-colour bitmap; `image` holds only colours of `palette` (at most 16).
QByteArray encodeBmp4(const QImage& image, const QList<QRgb>& palette);
QByteArray encodeIco(const QList<IconImage>& images);
QByteArray encodeCur(const IconImage& image, QPoint hotSpot);
// 16-bit PCM, one channel.
QByteArray encodeWav(const std::vector<int16_t>& samples, int sampleRate);

bool writeFile(const QString& path, const QByteArray& bytes);

// Reads `path` back with QImageReader and checks it holds `expected`: as many images, the same
// sizes and, with `exactPixels`, the same pixels (transparent where `expected` is). Prints why
// on failure.
bool readsBack(const QString& path, const QList<QImage>& expected, bool exactPixels = true);
