#pragma once

// Over Qt: a per-session lock that the kernel frees however its holder ends.

#include <QString>

namespace platform {

// A named lock per user session. The first taker holds it; a later one learns that it
// already exists. The kernel frees it when the holder's process ends, however it ends.
class SingleInstanceLock {
  public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    bool AlreadyExists() const { return alreadyExists_; }
    void Release();

    // Where the lock files live: the user's private runtime folder.
    static QString LockFolder();

  private:
    int fd_ = -1;
    bool alreadyExists_ = false;
};

} // namespace platform
