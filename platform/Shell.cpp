#include "platform/Shell.h"

#include <QProcess>

namespace platform {

bool StartProgram(const QString& path, const QStringList& arguments) {
    return QProcess::startDetached(path, arguments);
}

} // namespace platform
