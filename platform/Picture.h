#pragma once

// Over Qt: the classic load errors, truncated files refused, @2x doubles on dense screens.

#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;

namespace platform {

// Loads a BMP, ICO or JPEG picture. Throws platform::Error "Cannot open file <path>" when
// the file cannot be opened, "Bitmap image is not valid" when it is no readable picture or
// holds fewer bytes than it declares. On a screen with a device pixel ratio above 1 it gives
// the picture's double "name@2x.ext" instead where one lies beside it, with twice the pixels
// each way and a device pixel ratio of 2: the same size in the program's units, sharper.
QPixmap LoadPicture(const QString& path);
QImage LoadImage(const QString& path);
// The same for a screen of this device pixel ratio.
QImage LoadImageForRatio(const QString& path, qreal ratio);

// A picture's size in the program's units, as the games know it (a double's is half its
// pixels).
QSize PictureSize(const QPixmap& picture);
QSize PictureSize(const QImage& picture);

// The pixels per unit of the densest screen (1 without a screen).
qreal DevicePixelRatio();
// The name of a picture's double: "DAT/20.bmp" gives "DAT/20@2x.bmp".
QString DoublePicturePath(const QString& path);
// The pixels per unit of the picture to load for a screen of this ratio: 2 (the double) on
// any ratio above 1 when the double is there, the painter scaling it to fractional ratios;
// 1 otherwise.
int PictureScaleFor(qreal deviceRatio, bool doublePresent);
// Smooth scaling where a double is drawn at another ratio than its own, so that on a 1.5
// screen it is scaled down, not thinned out.
void SmoothForRatio(QPainter& painter, qreal pictureRatio);
// The pixels, rounded up, of a surface of this size in units at this many pixels per unit.
QSize SurfacePixels(QSize units, qreal ratio);
// Draws the part of an image under `source` (in units, whatever its pixels per unit) onto
// `dest` (in units).
void DrawImageRect(QPainter& painter, const QRect& dest, const QImage& image, const QRect& source);

// The same for a picture of the asset folder ("DAT/ee.ico"), looked for where AssetPath looks.
QPixmap LoadAssetPicture(const QString& relativePath);
QImage LoadAssetImage(const QString& relativePath);

// Whether a bitmap or icon file holds every byte its headers declare (other formats: true).
// Qt's readers would fill what is missing from memory nobody wrote.
bool PictureIsWhole(const QByteArray& bytes);

} // namespace platform
