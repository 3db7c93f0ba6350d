#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts a program detached, with its arguments passed as they are (never through a
// shell). Returns whether it started.
bool StartProgram(const QString& path, const QStringList& arguments);

} // namespace platform
