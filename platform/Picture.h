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

} // namespace platform
