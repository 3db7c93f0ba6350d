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

QString NativeRelative(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString BesideExecutable(const QString& windowsPath) {
    return ExecutableFolder() + NativeRelative(windowsPath);
}

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

QString AssetPath(const QString& windowsPath) {
    const QString relative = NativeRelative(windowsPath);
    if (FileExists(relative))
        return relative;
    const QString beside = BesideExecutable(windowsPath);
    if (FileExists(beside))
        return beside;
    return relative;
}

} // namespace platform
