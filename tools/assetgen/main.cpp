// Draws every picture the programs load: assetgen <DAT folder> <generated folder>
#include "assets.h"
#include "paint.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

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

    bool ok = savePng(appIcon(), generated.filePath(QStringLiteral("melvogames.png")));
    ok = saveBmp24(studioEmblem(), dat.filePath(QStringLiteral("20.bmp"))) && ok;
    for (int value = 1; value <= 13; ++value)
        ok = saveBmp24(cardFace(value), dat.filePath(QString::number(value) + ".bmp")) && ok;

    if (!ok) {
        std::fprintf(stderr, "assetgen: could not write every picture\n");
        return 1;
    }
    return 0;
}
