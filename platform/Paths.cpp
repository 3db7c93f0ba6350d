/*
 * Builds paths beside the running executable and chooses where an asset is read: AssetPath tries
 * the path as given, then the same path under ExecutableFolder, testing both with FileExists.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString ExecutableFolder() {
    QString folder = QCoreApplication::applicationDirPath();
    // So BesideExecutable can append a path without adding a separator.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString BesideExecutable(const QString& relativePath) { return ExecutableFolder() + relativePath; }

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

QString AssetPath(const QString& relativePath) {
    if (FileExists(relativePath))
        return relativePath;
    const QString beside = BesideExecutable(relativePath);
    if (FileExists(beside))
        return beside;
    return relativePath;
}

} // namespace platform
