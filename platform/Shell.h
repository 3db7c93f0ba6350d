#pragma once

// Over Qt: programs started without a shell; only http and https addresses opened.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Starts a program detached, with its arguments passed as they are (never through a
// shell). Returns whether it started.
bool StartProgram(const QString& path, const QStringList& arguments);

// Opens a web address (http or https only) in the user's browser. Returns whether it was
// handed on.
bool OpenWebAddress(const QString& address);

// Tests record the addresses instead of opening a browser; nullptr restores the browser.
void SetWebAddressRecorder(std::function<void(const QString& address)> recorder);

} // namespace platform
