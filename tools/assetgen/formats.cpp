/*
 * Encodes BMP, ICO, CUR and WAV files byte by byte into a growing little-endian buffer, reduces
 * images to small palettes, and writes and checks the results. Paletted icons pass through
 * ownPalette to choose colours and mapToPalette to snap each pixel to them. iconFile then builds
 * each image's bitmap with iconBitmap before writing the directory, because the directory needs
 * their sizes and offsets. iconBitmap, encodeBmp4 and packIndices share stride and infoHeader, so
 * rows are padded to four bytes and stored bottom-up. readsBack reopens a written file with Qt's
 * readers.
 */
#include "formats.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Appends integers low byte first. u16 and u32 are built from u8, so every multi-byte field comes
// out little-endian.
class LittleEndian {
  public:
    // Only the low 8 bits are kept. A negative 16-bit sample therefore still yields its
    // two's-complement bytes through u16.
    void u8(int v) { bytes.append(static_cast<char>(v & 0xff)); }
    void u16(int v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(static_cast<int>(v & 0xffff));
        u16(static_cast<int>(v >> 16));
    }
    void tag(const char* fourCC) { bytes.append(fourCC, 4); }
    QByteArray bytes;
};

// Squared RGB distance with green weighted most and blue least; mapToPalette uses it to pick the
// nearest colour.
int colourDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// An empty palette means 32-bit colour with alpha. Otherwise the smallest of 1, 4 or 8 bits that
// can hold the palette: 2 colours take 1 bit, 3 to 16 take 4, and more take 8.
int bitsFor(const QList<QRgb>& palette) {
    if (palette.isEmpty())
        return 32;
    if (palette.size() <= 2)
        return 1;
    return palette.size() <= 16 ? 4 : 8;
}

// Row length rounded up to whole 32-bit words. For example, 32 pixels at 4 bits give (128 + 31) /
// 32 * 4 = 16 bytes, and 17 pixels at 1 bit give 4 bytes.
int stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// Bottom-up rows of palette indices packed MSB first, as BMP and ICO keep them.
void packIndices(LittleEndian& out, const QImage& image, const QList<QRgb>& palette, int bits) {
    QHash<QRgb, int> index;
    // Filling from the last entry down lets earlier entries overwrite later ones, so a colour
    // listed twice maps to its lowest index.
    for (int i = static_cast<int>(palette.size()) - 1; i >= 0; --i)
        index.insert(palette[i] | 0xff000000u, i);
    const int rowBytes = stride(image.width(), bits);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            // Masked pixels take index 0, which is black, so the screen shows through.
            const int i = qAlpha(px) == 0 ? 0 : index.value(px | 0xff000000u, 0);
            const int bit = x * bits;
            // The first pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 into the high
            // nibble, and x = 1 has bit 4, so it shifts by 0 into the low nibble.
            row[bit / 8] = static_cast<char>(row[bit / 8] | (i << (8 - bits - bit % 8)));
        }
        out.bytes.append(row);
    }
}

// Always writes all 2^bits entries in blue, green, red, zero order, padding past the given colours
// with black.
void palette(LittleEndian& out, const QList<QRgb>& colours, int bits) {
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.u8(qBlue(c));
        out.u8(qGreen(c));
        out.u8(qRed(c));
        out.u8(0);
    }
}

void infoHeader(LittleEndian& out, int width, int height, int bits, uint32_t dataSize) {
    out.u32(40);
    out.u32(static_cast<uint32_t>(width));
    out.u32(static_cast<uint32_t>(height));
    out.u16(1);
    out.u16(bits);
    out.u32(0); // no compression
    out.u32(dataSize);
    out.u32(2835); // 72 dpi
    out.u32(2835);
    // Colours used: the full palette size for paletted depths, 0 for 32-bit.
    out.u32(bits <= 8 ? 1u << bits : 0);
    out.u32(0);
}

// The bitmap of one icon or cursor image: header with doubled height, palette, colour rows,
// AND mask (1 = transparent).
QByteArray iconBitmap(const IconImage& icon) {
    // w and h are the picture size. The header's height is doubled because the colour rows and the
    // AND mask rows follow one after the other.
    const QImage image = icon.image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height(), bits = bitsFor(icon.palette);
    const int maskStride = stride(w, 1);
    LittleEndian out;
    infoHeader(out, w, 2 * h, bits, static_cast<uint32_t>((stride(w, bits) + maskStride) * h));
    if (bits <= 8) {
        palette(out, icon.palette, bits);
        packIndices(out, image, icon.palette, bits);
    } else {
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const QRgb px = image.pixel(x, y);
                // Fully transparent pixels are written as all zero; the mask written next marks
                // them.
                out.u32(qAlpha(px) == 0 ? 0u : px);
            }
        }
    }
    // The mask is 1 bit per pixel, bottom-up, padded to 4 bytes. It is written for every depth,
    // including 32-bit.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.bytes.append(row);
    }
    return out.bytes;
}

// ICO and CUR share one layout; a cursor keeps its hot spot where an icon keeps planes and
// bit count.
QByteArray iconFile(const QList<IconImage>& images, int type, QPoint hotSpot) {
    QList<QByteArray> bitmaps;
    for (const IconImage& icon : images)
        bitmaps.append(iconBitmap(icon));
    LittleEndian out;
    out.u16(0);
    out.u16(type);
    out.u16(static_cast<int>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage& image = images[i].image;
        const int bits = bitsFor(images[i].palette);
        // A size of 256 or more is stored as 0 in the one-byte field.
        out.u8(image.width() >= 256 ? 0 : image.width());
        out.u8(image.height() >= 256 ? 0 : image.height());
        // The colour count is 2 or 16 for 1- and 4-bit images, and 0 for 8 bits and more.
        out.u8(bits < 8 ? 1 << bits : 0);
        out.u8(0);
        out.u16(type == 2 ? hotSpot.x() : 1);
        out.u16(type == 2 ? hotSpot.y() : bits);
        out.u32(static_cast<uint32_t>(bitmaps[i].size()));
        out.u32(offset);
        offset += static_cast<uint32_t>(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps)
        out.bytes.append(bitmap);
    return out.bytes;
}

} // namespace

// Pixels with alpha below 128 are ignored, the same threshold mapToPalette uses to drop them. Each
// channel keeps its top 5 bits, so (200, 100, 50) lands in bucket 25 << 10 | 12 << 5 | 6.
QList<QRgb> ownPalette(const QImage& image, int colors) {
    // Popularity over 5-bit buckets; each entry is its bucket's mean colour.
    struct Bucket {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    std::map<int, Bucket> buckets;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            if (qAlpha(px) < 128)
                continue;
            Bucket& bucket =
                buckets[(qRed(px) >> 3) << 10 | (qGreen(px) >> 3) << 5 | qBlue(px) >> 3];
            ++bucket.count;
            bucket.r += qRed(px);
            bucket.g += qGreen(px);
            bucket.b += qBlue(px);
        }
    }
    std::vector<std::pair<int, Bucket>> ranked(buckets.begin(), buckets.end());
    // The stable sort ranks by pixel count, highest first. Equal counts keep the map's key order,
    // so the result is the same on every run.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    // Black always takes entry 0. A bucket whose mean is already listed is skipped, so the palette
    // can end up with fewer than `colors` entries.
    QList<QRgb> result{qRgb(0, 0, 0)};
    for (const auto& [key, bucket] : ranked) {
        if (result.size() >= colors)
            break;
        const QRgb mean = qRgb(static_cast<int>(bucket.r / bucket.count),
                               static_cast<int>(bucket.g / bucket.count),
                               static_cast<int>(bucket.b / bucket.count));
        if (!result.contains(mean))
            result.append(mean);
    }
    return result;
}

QImage mapToPalette(const QImage& image, const QList<QRgb>& palette) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb px = result.pixel(x, y);
            if (qAlpha(px) < 128) {
                result.setPixel(x, y, 0);
                continue;
            }
            // Compare against the colour the pixel would show on black.
            const QRgb seen = qRgb(qRed(px) * qAlpha(px) / 255, qGreen(px) * qAlpha(px) / 255,
                                   qBlue(px) * qAlpha(px) / 255);
            const QRgb* best = &palette.front();
            for (const QRgb& c : palette) {
                // Strict less-than keeps the earliest entry on a tie, so equally near colours
                // resolve toward black.
                if (colourDistance(seen, c) < colourDistance(seen, *best))
                    best = &c;
            }
            result.setPixel(x, y, *best | 0xff000000u);
        }
    }
    return result;
}

QByteArray encodeBmp4(const QImage& image, const QList<QRgb>& colours) {
    const int w = image.width(), h = image.height();
    const uint32_t dataSize = static_cast<uint32_t>(stride(w, 4) * h);
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 16 four-byte
    // palette entries, at offset 118.
    const uint32_t dataOffset = 14 + 40 + 16 * 4;
    LittleEndian out;
    out.u8('B');
    out.u8('M');
    out.u32(dataOffset + dataSize);
    out.u32(0);
    out.u32(dataOffset);
    infoHeader(out, w, h, 4, dataSize);
    palette(out, colours, 4);
    packIndices(out, image.convertToFormat(QImage::Format_ARGB32), colours, 4);
    return out.bytes;
}

QByteArray encodeIco(const QList<IconImage>& images) { return iconFile(images, 1, {}); }

QByteArray encodeCur(const IconImage& image, QPoint hotSpot) {
    return iconFile({image}, 2, hotSpot);
}

QByteArray encodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    LittleEndian out;
    out.tag("RIFF");
    // RIFF size counts everything after its own 8 bytes: "WAVE", the 24-byte fmt chunk, the 8-byte
    // data header and the samples.
    out.u32(36 + dataSize);
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(1); // mono
    out.u32(static_cast<uint32_t>(sampleRate));
    // Byte rate and block alignment follow from one channel of 2-byte samples.
    out.u32(static_cast<uint32_t>(sampleRate * 2));
    out.u16(2);
    out.u16(16);
    out.tag("data");
    out.u32(dataSize);
    for (int16_t s : samples)
        out.u16(s);
    return out.bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Fails if fewer bytes were written than given, or if flushing fails.
    return file.write(bytes) == bytes.size() && file.flush();
}

bool readsBack(const QString& path, const QList<QImage>& expected, bool exactPixels) {
    const QByteArray name = path.toLocal8Bit();
    QImageReader reader(path);
    if (!reader.canRead()) {
        std::fprintf(stderr, "assetgen: Qt cannot read %s\n", name.constData());
        return false;
    }
    // The image count is checked only when several images are expected.
    if (expected.size() > 1 && reader.imageCount() != expected.size()) {
        std::fprintf(stderr, "assetgen: %s holds %d images, not %d\n", name.constData(),
                     reader.imageCount(), static_cast<int>(expected.size()));
        return false;
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QImage want = expected[i].convertToFormat(QImage::Format_ARGB32);
        if (i > 0 && !reader.jumpToImage(static_cast<int>(i))) {
            std::fprintf(stderr, "assetgen: %s: no image %d\n", name.constData(),
                         static_cast<int>(i));
            return false;
        }
        const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (got.size() != want.size()) {
            std::fprintf(stderr, "assetgen: %s image %d is %dx%d, not %dx%d\n", name.constData(),
                         static_cast<int>(i), got.width(), got.height(), want.width(),
                         want.height());
            return false;
        }
        if (!exactPixels)
            continue;
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                const QRgb w = want.pixel(x, y), g = got.pixel(x, y);
                // A pixel meant to be transparent matches any colour that reads back with alpha 0;
                // every other pixel must match exactly.
                const bool same = qAlpha(w) == 0 ? qAlpha(g) == 0 : w == g;
                // Only the first mismatch is reported, and the check stops there.
                if (!same) {
                    std::fprintf(stderr,
                                 "assetgen: %s image %d pixel (%d, %d) reads %08x, not %08x\n",
                                 name.constData(), static_cast<int>(i), x, y, g, w);
                    return false;
                }
            }
        }
    }
    return true;
}
