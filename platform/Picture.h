#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// Loads a BMP, ICO or JPEG picture. Throws platform::Error "Cannot open file <path>" when
// the file cannot be opened, "Bitmap image is not valid" when it is no readable picture.
QPixmap LoadPicture(const QString& path);

} // namespace platform
