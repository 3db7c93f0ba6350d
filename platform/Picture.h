#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace platform {

// Loads a BMP, ICO or JPEG picture. Throws platform::Error "Cannot open file <path>" when
// the file cannot be opened, "Bitmap image is not valid" when it is no readable picture or
// holds fewer bytes than it declares.
QPixmap LoadPicture(const QString& path);
QImage LoadImage(const QString& path);

// The same for a picture of the asset folder, named with backslashes ("DAT\ee.ico") and
// looked for where AssetPath looks.
QPixmap LoadAssetPicture(const QString& backslashPath);
QImage LoadAssetImage(const QString& backslashPath);

// Whether a bitmap or icon file holds every byte its headers declare (other formats: true).
// Qt's readers would fill what is missing from memory nobody wrote.
bool PictureIsWhole(const QByteArray& bytes);

} // namespace platform
