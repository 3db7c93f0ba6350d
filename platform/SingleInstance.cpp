#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString SingleInstanceLock::LockFolder() {
    // XDG_RUNTIME_DIR, or a private per-user fallback that Qt creates with mode 0700.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstanceLock::SingleInstanceLock(const QString& name) {
    const QString folder = LockFolder();
    if (folder.isEmpty())
        return; // No private place for it: run as a first instance.
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name + ".lock"));
    // Close-on-exec: programs this one starts must not inherit (and so keep) the lock.
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        alreadyExists_ = errno == EWOULDBLOCK;
        ::close(fd_);
        fd_ = -1;
    }
}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

void SingleInstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace platform
