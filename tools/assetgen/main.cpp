// Makes every picture, cursor, sound and tune the programs load.
// Usage: assetgen <DAT folder> <generated folder>
#include "assets.h"
#include "formats.h"
#include "paint.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Writes the pictures of one pixel scale; `dat` and `generated` name a file of each folder.
bool writePictures(const std::function<QString(const QString&)>& dat,
                   const std::function<QString(const QString&)>& generated, int scale) {
    // Every picture is read back with Qt's own readers and compared with what was meant.
    const auto bmp24 = [&](const QImage& image, const QString& path) {
        return saveBmp24(image, path) && readsBack(path, {image});
    };
    const auto icon = [&](const QList<IconImage>& images, const QString& path) {
        QList<QImage> expected;
        for (const IconImage& i : images)
            expected.append(i.image);
        return writeFile(path, encodeIco(images)) && readsBack(path, expected);
    };
    // The hot spot in picture pixels, as the games give it.
    const auto cursor = [&](const IconImage& image, QPoint hotSpot, const QString& path) {
        return writeFile(path, encodeCur(image, hotSpot * scale)) && readsBack(path, {image.image});
    };
    const auto paletted = [](const QImage& image, const QList<QRgb>& palette) {
        return IconImage{mapToPalette(image, palette), palette};
    };
    const auto ownColours = [&](const QImage& image) {
        return paletted(image, ownPalette(image, 256));
    };

    bool ok = true;
    ok &= savePng(appIcon(), generated(QStringLiteral("melvogames.png")));
    ok &= bmp24(studioEmblem(), dat(QStringLiteral("20.bmp")));
    for (int value = 1; value <= 13; ++value)
        ok &= bmp24(cardFace(value), dat(QString::number(value) + ".bmp"));

    // Puzzle pieces by board index.
    const char* const pieceFiles[] = {"21.bmp", "18.bmp", "22.bmp", "23.bmp", "19.bmp",
                                      "24.bmp", "14.bmp", "15.bmp", "16.bmp", "17.bmp"};
    for (int index = 0; index < 10; ++index)
        ok &= bmp24(puzzlePiece(index), dat(QString::fromLatin1(pieceFiles[index])));

    ok &= icon({{arbiterSprite(), {}}}, dat(QStringLiteral("ee.ico")));
    ok &= icon({{needleSprite(), {}}}, dat(QStringLiteral("pp.ico")));
    const QString background = dat(QStringLiteral("bj11.jpg"));
    ok &= spaceBackground().save(background, "JPG", 88) &&
          readsBack(background, {spaceBackground()}, false);

    const QList<QRgb> puppyColours = puppyPalette();
    for (bool struck : {false, true}) {
        const QImage picture = mapToPalette(puppy(struck), puppyColours);
        const QString path =
            generated(struck ? QStringLiteral("Dead.bmp") : QStringLiteral("Live.bmp"));
        ok &= writeFile(path, encodeBmp4(picture, puppyColours)) && readsBack(path, {picture});
    }
    ok &= cursor(paletted(mallet(false), {qRgb(0, 0, 0), qRgb(255, 255, 255)}), QPoint(9, 22),
                 generated(QStringLiteral("Malet.cur")));
    ok &= cursor(ownColours(mallet(true)), QPoint(14, 14),
                 generated(QStringLiteral("MaletDown.cur")));
    ok &= icon({ownColours(gameOverIcon(32)), ownColours(gameOverIcon(16))},
               generated(QStringLiteral("gameover.ico")));

    const std::pair<QImage, const char*> studio[] = {
        {studioBanner(), "studio_banner.png"},
        {studioMotto(), "studio_motto.png"},
        {studioSideStrip(), "studio_strip.png"},
        {studioPortrait(), "studio_portrait.png"},
        {publicServiceBackground(), "studio_publicservice.png"},
        {closeGlyph(), "studio_close.png"}};
    for (const auto& [image, name] : studio) // PNG keeps the glyph's alpha
        ok &= image.save(generated(QString::fromLatin1(name)), "PNG");
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    // A build tool: it never needs a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: assetgen <DAT folder> <generated folder>\n");
        return 2;
    }
    const QDir dat(args[1]), generated(args[2]);
    if (!dat.mkpath(QStringLiteral(".")) || !generated.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "assetgen: cannot create the output folders\n");
        return 1;
    }

    bool ok = true;
    // The application menu icons, laid out as the icon theme's folders are: one drawing per
    // size, so no double of them.
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QImage image = desktopIcon(size);
        const QString path = generated.filePath(folder + QStringLiteral("/melvogames.png"));
        ok &= generated.mkpath(folder) && image.save(path, "PNG") && readsBack(path, {image});
    }
    ok &= writeFile(dat.filePath(QStringLiteral("BeepWAV.wav")),
                    encodeWav(strikeSound(), kSampleRate));
    ok &= writeFile(dat.filePath(QStringLiteral("WAV1.wav")), encodeWav(zapSound(), kSampleRate));
    ok &= writeFile(dat.filePath(QStringLiteral("vrn1.mid")), tuneMidi());

    // Every picture, icon and pointer twice: as the games know it, and "name@2x.ext" from the
    // same drawing with twice the pixels each way, for high-density screens.
    for (int scale : {1, 2}) {
        setPixelScale(scale);
        const auto in = [scale](const QDir& folder, const QString& name) {
            if (scale == 1)
                return folder.filePath(name);
            const qsizetype dot = name.lastIndexOf(u'.');
            return folder.filePath(name.left(dot) + QStringLiteral("@%1x").arg(scale) +
                                   name.mid(dot));
        };
        ok &= writePictures([&](const QString& name) { return in(dat, name); },
                            [&](const QString& name) { return in(generated, name); }, scale);
    }
    if (!ok) {
        std::fprintf(stderr, "assetgen: could not write every asset\n");
        return 1;
    }
    return 0;
}
