// Makes every picture, cursor, sound and tune the programs load.
// Usage: assetgen <DAT folder> <generated folder>
#include "assets.h"
#include "formats.h"
#include "paint.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <utility>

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
    const auto cursor = [&](const IconImage& image, QPoint hotSpot, const QString& path) {
        return writeFile(path, encodeCur(image, hotSpot)) && readsBack(path, {image.image});
    };
    const auto paletted = [](const QImage& image, const QList<QRgb>& palette) {
        return IconImage{mapToPalette(image, palette), palette};
    };
    const auto ownColours = [&](const QImage& image) {
        return paletted(image, ownPalette(image, 256));
    };

    bool ok = true;
    ok &= savePng(appIcon(), generated.filePath(QStringLiteral("melvogames.png")));
    // The application menu icons, laid out as the icon theme's folders are.
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QImage image = desktopIcon(size);
        const QString path = generated.filePath(folder + QStringLiteral("/melvogames.png"));
        ok &= generated.mkpath(folder) && image.save(path, "PNG") && readsBack(path, {image});
    }
    ok &= bmp24(studioEmblem(), dat.filePath(QStringLiteral("20.bmp")));
    for (int value = 1; value <= 13; ++value)
        ok &= bmp24(cardFace(value), dat.filePath(QString::number(value) + ".bmp"));

    // Puzzle pieces by board index.
    const char* const pieceFiles[] = {"21.bmp", "18.bmp", "22.bmp", "23.bmp", "19.bmp",
                                      "24.bmp", "14.bmp", "15.bmp", "16.bmp", "17.bmp"};
    for (int index = 0; index < 10; ++index)
        ok &= bmp24(puzzlePiece(index), dat.filePath(pieceFiles[index]));

    ok &= icon({{arbiterSprite(), {}}}, dat.filePath(QStringLiteral("ee.ico")));
    ok &= icon({{needleSprite(), {}}}, dat.filePath(QStringLiteral("pp.ico")));
    const QString background = dat.filePath(QStringLiteral("bj11.jpg"));
    ok &= spaceBackground().save(background, "JPG", 88) &&
          readsBack(background, {spaceBackground()}, false);

    const QList<QRgb> puppyColours = puppyPalette();
    for (bool struck : {false, true}) {
        const QImage picture = mapToPalette(puppy(struck), puppyColours);
        const QString path =
            generated.filePath(struck ? QStringLiteral("Dead.bmp") : QStringLiteral("Live.bmp"));
        ok &= writeFile(path, encodeBmp4(picture, puppyColours)) && readsBack(path, {picture});
    }
    ok &= cursor(paletted(mallet(false), {qRgb(0, 0, 0), qRgb(255, 255, 255)}), QPoint(9, 22),
                 generated.filePath(QStringLiteral("Malet.cur")));
    ok &= cursor(ownColours(mallet(true)), QPoint(14, 14),
                 generated.filePath(QStringLiteral("MaletDown.cur")));
    ok &= icon({ownColours(gameOverIcon(32)), ownColours(gameOverIcon(16))},
               generated.filePath(QStringLiteral("gameover.ico")));

    ok &= writeFile(dat.filePath(QStringLiteral("BeepWAV.wav")),
                    encodeWav(strikeSound(), kSampleRate));
    ok &= writeFile(dat.filePath(QStringLiteral("WAV1.wav")), encodeWav(zapSound(), kSampleRate));
    ok &= writeFile(dat.filePath(QStringLiteral("vrn1.mid")), tuneMidi());

    const std::pair<QImage, const char*> studio[] = {
        {studioBanner(), "studio_banner.png"},
        {studioMotto(), "studio_motto.png"},
        {studioSideStrip(), "studio_strip.png"},
        {studioPortrait(), "studio_portrait.png"},
        {publicServiceBackground(), "studio_publicservice.png"},
        {closeGlyph(), "studio_close.png"}};
    for (const auto& [image, name] : studio) // PNG keeps the glyph's alpha
        ok &= image.save(generated.filePath(QString::fromLatin1(name)), "PNG");

    if (!ok) {
        std::fprintf(stderr, "assetgen: could not write every asset\n");
        return 1;
    }
    return 0;
}
