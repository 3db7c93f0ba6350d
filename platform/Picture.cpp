/*
 * Loads pictures only after checking that their files are complete, and picks a sharper double for
 * dense screens. ReadImage reads the whole file and refuses it when PictureIsWhole finds the
 * headers claim more bytes than it holds. Only then does Qt decode it from memory.
 * LoadImageForRatio reads the plain picture first, then on a ratio above 1 tries the @2x file,
 * keeping it only when it is exactly twice as large. The remaining helpers convert between units
 * and pixels when such pictures are painted.
 */
#include "platform/Picture.h"

#include "platform/Error.h"
#include "platform/Paths.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Little-endian, as the headers store it: bytes 01 02 03 04 give 0x04030201. The caller has
// checked that the four bytes lie inside.
std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t Read16(const QByteArray& bytes, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Whether a bitmap file holds every byte its headers declare. Qt's reader would fill the
// missing rows from memory nobody wrote.
bool BitmapIsWhole(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    // Fourteen bytes of file header and a twelve-byte core header.
    if (size < 26)
        return false;
    const std::uint64_t pixelsAt = Read32(bytes, 10);
    const std::uint32_t headerSize = Read32(bytes, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = 0, imageSize = 0;
    // The twelve-byte header has 16-bit sizes and no compression field, so it counts as
    // uncompressed.
    if (headerSize == 12) {
        width = Read16(bytes, 18);
        height = Read16(bytes, 20);
        bitCount = Read16(bytes, 24);
    } else {
        // The 14-byte file header and the 40-byte info header, whose fields up to the image size
        // are read here.
        if (size < 54)
            return false;
        // Signed: a negative height marks top-down rows, and only the magnitude counts below.
        width = static_cast<std::int32_t>(Read32(bytes, 18));
        height = static_cast<std::int32_t>(Read32(bytes, 22));
        bitCount = Read16(bytes, 28);
        compression = Read32(bytes, 30);
        imageSize = Read32(bytes, 34);
    }
    if (pixelsAt > static_cast<std::uint64_t>(size))
        return false;
    constexpr std::uint32_t Uncompressed = 0, BitFields = 3;
    // Compressed rows cannot be counted from the width, so the declared image size is checked
    // instead; a zero size passes.
    if (compression != Uncompressed && compression != BitFields)
        return imageSize == 0 || pixelsAt + imageSize <= static_cast<std::uint64_t>(size);
    // Width and height are at most 2^31 and the bit count 2^16, so the stride fits; the
    // rows are compared by division, as stride x height can pass 2^64.
    const std::uint64_t stride =
        (static_cast<std::uint64_t>(std::llabs(width)) * bitCount + 31) / 32 * 4;
    // Rows are padded to four bytes: a width of 10 at 24 bits gives (240 + 31) / 32 × 4 = 32
    // bytes.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(height));
    const std::uint64_t room = static_cast<std::uint64_t>(size) - pixelsAt;
    // With that stride, 5 rows need a room of at least 160: room / 5 ≥ 32.
    return rows == 0 || stride <= room / rows;
}

// Whether an icon file holds every image its directory lists.
bool IconIsWhole(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    if (size < 6)
        return false;
    const std::uint64_t count = Read16(bytes, 4);
    // Sixteen-byte entries follow the six-byte header, so three images need 54 bytes.
    if (6 + 16 * count > static_cast<std::uint64_t>(size))
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const qsizetype entry = static_cast<qsizetype>(6 + 16 * i);
        const std::uint64_t length = Read32(bytes, entry + 8);
        const std::uint64_t offset = Read32(bytes, entry + 12);
        // Length and offset are each 32-bit, so their sum in 64 bits cannot wrap.
        if (offset + length > static_cast<std::uint64_t>(size))
            return false;
    }
    return true;
}

} // namespace

bool PictureIsWhole(const QByteArray& bytes) {
    if (bytes.startsWith("BM"))
        return BitmapIsWhole(bytes);
    // A zero reserved word and type 1 (icon) or 2 (cursor).
    if (bytes.size() >= 4 && Read16(bytes, 0) == 0 &&
        (Read16(bytes, 2) == 1 || Read16(bytes, 2) == 2))
        return IconIsWhole(bytes);
    // JPEG: a cut-off stream decodes the same way every time.
    return true;
}

namespace {

QImage ReadImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(("Cannot open file " + path).toStdString());
    QByteArray bytes = file.readAll();
    // Checked before decoding, so a cut-off file gives the same error as an unreadable one.
    if (!PictureIsWhole(bytes))
        throw Error("Bitmap image is not valid");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw Error("Bitmap image is not valid");
    return image;
}

} // namespace

// Pixels divided by the picture's ratio: a 200×100 double at ratio 2 gives 100×50.
QSize PictureSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

QSize PictureSize(const QImage& picture) { return picture.deviceIndependentSize().toSize(); }

qreal DevicePixelRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

QString DoublePicturePath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: "a.b/c" gives "a.b/c@2x".
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

int PictureScaleFor(qreal deviceRatio, bool doublePresent) {
    return deviceRatio > 1.0 && doublePresent ? 2 : 1;
}

// A double drawn onto a device of ratio 2 maps pixel for pixel and is left unsmoothed.
void SmoothForRatio(QPainter& painter, qreal pictureRatio) {
    // A picture of single pixels keeps its hard pixels where a screen enlarges it.
    if (pictureRatio > 1.0 && painter.device() &&
        painter.device()->devicePixelRatio() != pictureRatio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QSize SurfacePixels(QSize units, qreal ratio) {
    // 101×51 units at 1.5 give 151.5 and 76.5, rounded up to 152×77.
    return QSize(static_cast<int>(std::ceil(units.width() * ratio)),
                 static_cast<int>(std::ceil(units.height() * ratio)));
}

void DrawImageRect(QPainter& painter, const QRect& dest, const QImage& image, const QRect& source) {
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0) {
        painter.drawImage(dest, image, source);
        return;
    }
    // Source units become pixels: at ratio 2, (10,10) 20×20 reads pixels (20,20) 40×40.
    painter.drawImage(QRectF(dest), image,
                      QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio));
}

QImage LoadImage(const QString& path) { return LoadImageForRatio(path, DevicePixelRatio()); }

QImage LoadImageForRatio(const QString& path, qreal ratio) {
    // The picture itself is read first: its errors are the ones a load gives.
    QImage image = ReadImage(path);
    // No double is looked for at ratio 1 or below.
    if (ratio <= 1.0)
        return image;
    const QString doublePath = DoublePicturePath(path);
    if (PictureScaleFor(ratio, QFile::exists(doublePath)) != 2)
        return image;
    try {
        // Any error reading the double is caught below, and the plain picture is kept.
        QImage twice = ReadImage(doublePath);
        // A double that does not fit its picture is not taken for one.
        if (twice.size() == image.size() * 2) {
            // Qt 6.4 crashes scaling a paletted image smoothly at another pixel ratio.
            if (twice.format() == QImage::Format_Indexed8 || twice.format() == QImage::Format_Mono)
                twice = twice.convertToFormat(twice.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                      : QImage::Format_RGB32);
            // Ratio 2 makes PictureSize report half the pixels, which is the plain picture's size.
            twice.setDevicePixelRatio(2);
            return twice;
        }
    } catch (const Error&) {
    }
    return image;
}

QPixmap LoadPicture(const QString& path) { return QPixmap::fromImage(LoadImage(path)); }

QPixmap LoadAssetPicture(const QString& relativePath) {
    return LoadPicture(AssetPath(relativePath));
}

QImage LoadAssetImage(const QString& relativePath) { return LoadImage(AssetPath(relativePath)); }

} // namespace platform
