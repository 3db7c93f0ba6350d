#include "platform/Application.h"

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/StartupTrace.h"
#include "platform/X11Window.h"

#include <QDialog>
#include <QWidget>

#include <exception>
#include <utility>

namespace platform {

void Application::PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
}

Application* Application::Instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::SetTitle(const QString& title) { title_ = title; }

void Application::ShowException(const QString& message) {
    MessageBox(activeWindow(), message, title_, MB_ICONERROR);
}

void Application::Minimize() {
    if (!minimized_)
        hiddenByMinimize_.clear();
    for (QWidget* window : topLevelWidgets()) {
        // Forms and dialogs only: the tray icon's own window must stay.
        const bool programWindow = qobject_cast<Form*>(window) || qobject_cast<QDialog*>(window);
        if (programWindow && window->isVisible()) {
            hiddenByMinimize_.append(window);
            window->hide();
        }
    }
    minimized_ = true;
    if (OnMinimize)
        OnMinimize();
}

void Application::Restore() {
    if (!minimized_)
        return;
    minimized_ = false;
    const auto windows = std::exchange(hiddenByMinimize_, {});
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->show();
    }
    if (OnRestore)
        OnRestore();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Every window of a tool-style program stays off the task bar; the hint must be on the
    // native window before it is mapped, and the show event comes just before that.
    if (toolStyle_ && event->type() == QEvent::Show && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->isWindow())
            SkipTaskbarBeforeMap(widget);
    }
    if (event->type() == QEvent::Paint)
        ReportFirstPaintOnce();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

} // namespace platform
