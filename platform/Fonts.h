#pragma once

// Over Qt: the face names the windows ask for, mapped onto installed faces of the same style.

#include <QFont>
#include <QString>

namespace platform {

// Maps the desktop face names the windows ask for ("宋体", "楷体_GB2312", "黑体",
// "MS Sans Serif") to installed faces of the same style. Needs the application object.
void InstallFontSubstitutions();

// A font by face name and pixel size.
QFont PixelFont(const QString& face, int pixelSize, bool bold = false);

} // namespace platform
