/*
 * Registers fallback lists of installed faces for each desktop face name the windows ask for, and
 * builds fonts sized in pixels rather than points.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace platform {

void InstallFontSubstitutions() {
    // One list serves the Latin face; Qt tries a substitute list in order and uses the first
    // installed face.
    const QStringList sans = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
    QFont::insertSubstitutions(
        QStringLiteral("宋体"),
        QStringList{"AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC", "WenQuanYi Zen Hei"});
    QFont::insertSubstitutions(
        QStringLiteral("楷体_GB2312"),
        QStringList{"AR PL UKai CN", "AR PL UKai TW", "AR PL UMing CN", "WenQuanYi Zen Hei"});
    QFont::insertSubstitutions(
        QStringLiteral("黑体"),
        QStringList{"WenQuanYi Zen Hei", "Noto Sans CJK SC", "AR PL UMing CN"});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

// Pixel size rather than point size keeps text the same number of pixels whatever the screen's DPI
// setting.
QFont PixelFont(const QString& face, int pixelSize, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
