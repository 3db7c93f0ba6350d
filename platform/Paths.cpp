#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString NativeRelative(const QString& backslashPath) {
    QString path = backslashPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString BesideExecutable(const QString& backslashPath) {
    return ExecutableFolder() + NativeRelative(backslashPath);
}

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

QString AssetPath(const QString& backslashPath) {
    const QString relative = NativeRelative(backslashPath);
    if (FileExists(relative))
        return relative;
    const QString beside = BesideExecutable(backslashPath);
    if (FileExists(beside))
        return beside;
    return relative;
}

} // namespace platform
