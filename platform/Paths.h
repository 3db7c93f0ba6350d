#pragma once

// Over Qt: the asset rule: the current folder first, then beside the program.

#include <QString>

namespace platform {

// The folder of the running executable, with a trailing separator.
QString ExecutableFolder();

// The executable's folder followed by the relative path ("DAT/20.bmp").
QString BesideExecutable(const QString& relativePath);

// Whether a regular file lies there (a folder of that name is no file).
bool FileExists(const QString& path);

// Relative to the current folder if the file is there, else beside the executable if it
// is there; otherwise the current-folder path, so that a failing load names it.
QString AssetPath(const QString& relativePath);

} // namespace platform
