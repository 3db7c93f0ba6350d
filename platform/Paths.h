#pragma once

#include <QString>

namespace platform {

// The folder of the running executable, with a trailing separator.
QString ExecutableFolder();

// A path written with backslashes ("DAT\20.bmp") in this system's form.
QString NativeRelative(const QString& backslashPath);

// The executable's folder followed by the relative path.
QString BesideExecutable(const QString& backslashPath);

// Whether a regular file lies there (a folder of that name is no file).
bool FileExists(const QString& path);

// Relative to the current folder if the file is there, else beside the executable if it
// is there; otherwise the current-folder path, so that a failing load names it.
QString AssetPath(const QString& backslashPath);

} // namespace platform
