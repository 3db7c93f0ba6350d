#include "platform/TrayIcon.h"

#include "platform/Application.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), available_(Available()) {
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    QCoreApplication::instance()->installEventFilter(this);
    connect(&availabilityPoll_, &QTimer::timeout, this, [this] {
        const bool now = Available();
        const bool lost = available_ && !now;
        available_ = now;
        if (lost && OnTrayLost)
            OnTrayLost();
    });
    availabilityPoll_.start(2000);
}

bool TrayIcon::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick)
        return;
    // An embedded icon reports the press; act on the release. A notification-area
    // service reports a finished click, with no button held.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        awaitingRelease_ = true;
    else
        Restore();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (awaitingRelease_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        awaitingRelease_ = false;
        Restore();
    }
    return QObject::eventFilter(watched, event);
}

void TrayIcon::Restore() {
    if (auto* app = Application::Instance()) {
        app->Restore();
        if (QWidget* window = app->activeModalWidget())
            window->activateWindow();
    }
    if (OnRestore)
        OnRestore();
}

void TrayIcon::Minimize() {
    if (auto* app = Application::Instance())
        app->Minimize();
}

} // namespace platform
