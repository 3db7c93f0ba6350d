/*
 * Starts programs detached and opens web addresses only when they are absolute http or https with
 * a host. A recorder installed by tests receives the address instead of the desktop handler.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace platform {

namespace {

std::function<void(const QString&)>& WebAddressRecorder() {
    static std::function<void(const QString&)> recorder;
    return recorder;
}

} // namespace

bool StartProgram(const QString& path, const QStringList& arguments) {
    return QProcess::startDetached(path, arguments);
}

bool OpenWebAddress(const QString& address) {
    // StrictMode makes addresses that Qt would otherwise repair fail isValid().
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // With a recorder set, nothing opens, yet the call still reports success.
    if (WebAddressRecorder()) {
        WebAddressRecorder()(url.toString());
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void SetWebAddressRecorder(std::function<void(const QString& address)> recorder) {
    WebAddressRecorder() = std::move(recorder);
}

} // namespace platform
