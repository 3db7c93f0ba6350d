#include "platform/Picture.h"

#include "platform/Error.h"

#include <QFile>
#include <QImageReader>

namespace platform {

QPixmap LoadPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(("Cannot open file " + path).toStdString());
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw Error("Bitmap image is not valid");
    return QPixmap::fromImage(image);
}

} // namespace platform
