#include "platform/Application.h"

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Handler.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "platform/StartupTrace.h"
#include "platform/TrayIcon.h"
#include "platform/X11Window.h"

#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QPixmapCache>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace platform {

void Application::PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

// A Wayland compositor's socket: WAYLAND_DISPLAY (wayland-0 when unset), a path of its own
// or a name in the runtime folder.
bool WaylandSocketExists() {
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (!name.startsWith(u'/')) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + u'/' + name;
    }
    struct stat status {};
    return ::stat(QFile::encodeName(name).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

bool Application::ChooseDisplay(const char* program) {
    PreferX11();
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (WaylandSocketExists()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    std::fprintf(stderr,
                 "%s: no display to open: it needs an X server (DISPLAY) or a Wayland "
                 "compositor (WAYLAND_DISPLAY)\n",
                 program);
    return false;
}

bool Application::CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setQuitOnLastWindowClosed(false);
    // No pixmap cache: the style would keep its drawings of every window's controls under
    // palettes that the next opening of the window does not share, so each opening added to
    // it, and the keys of dropped drawings stay behind. The drawings are small and quick.
    QPixmapCache::setCacheLimit(0);
    InstallFontSubstitutions();
    InstallChineseQtTexts();
    installNativeEventFilter(this);
    Screen::WatchMonitors(this, [this] { KeepWindowsOnMonitors(); });
}

void ReportHandlerError(const std::exception* error) noexcept {
    try {
        const QString text = error ? QString::fromUtf8(error->what()) : QString();
        if (auto* app = Application::Instance())
            app->ShowException(text);
    } catch (...) {
        // Nothing more can be shown.
    }
}

Application* Application::Instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::SetTitle(const QString& title) { title_ = title; }

void Application::ShowException(const QString& message) {
    MessageBox(activeWindow(), message, title_, QMessageBox::Critical);
}

namespace {

bool IsProgramWindow(const QWidget* window) {
    // Forms and dialogs only: the tray icon's own window must stay.
    return qobject_cast<const Form*>(window) || qobject_cast<const QDialog*>(window);
}

} // namespace

void Application::Minimize() {
    if (!minimized_)
        hiddenByMinimize_.clear();
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) && window->isVisible()) {
            hiddenByMinimize_.append(window);
            window->hide();
        }
    }
    minimized_ = true;
    minimizedInPlace_ = false;
    emit Minimized();
}

void Application::WindowMinimized(const QWidget* window) {
    if (minimized_ || !window || !window->isMinimized())
        return;
    // To the tray, as no window of a tool-style program has a task-bar button to come back
    // from; with no tray the windows stay where the window manager put them.
    if (TrayIcon::Available()) {
        Minimize();
        return;
    }
    hiddenByMinimize_.clear();
    minimized_ = true;
    minimizedInPlace_ = true;
    emit Minimized();
}

void Application::WindowRestored() {
    // Only a program minimised in place has windows the window manager can bring back.
    if (minimized_ && minimizedInPlace_)
        Restore();
}

void Application::WindowHidden() {
    if (!minimized_ || !minimizedInPlace_)
        return;
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) && window->isVisible() && window->isMinimized())
            return;
    }
    // The last minimised window went (closed, say): nothing is left for the window manager
    // to bring back, so the program is back now, and any box waiting for it shows.
    Restore();
}

namespace {

// How many owners stand above a window: a box owned by a game owned by the launcher has two.
int OwnerDepth(const QWidget* window) {
    int depth = 0;
    for (const QWidget* owner = window ? window->parentWidget() : nullptr; owner;
         owner = owner->parentWidget())
        ++depth;
    return depth;
}

} // namespace

void Application::ShowWithProgram(QWidget* window) {
    if (minimized_ && IsProgramWindow(window))
        hiddenByMinimize_.append(window);
    else
        window->show();
}

void Application::Restore() {
    const bool wasMinimized = std::exchange(minimized_, false);
    minimizedInPlace_ = false;
    QList<QPointer<QWidget>> windows = std::exchange(hiddenByMinimize_, {});
    // Owners before the windows they own: a window mapped after its owner lies above it, and
    // the window manager keeps it there.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
                         return OwnerDepth(a) < OwnerDepth(b);
                     });
    // Shown first, then un-minimised: un-minimising an unmapped window would map it behind
    // Qt's back, before the show that keeps it off the task bar.
    for (const QPointer<QWidget>& window : windows) {
        if (auto* form = qobject_cast<Form*>(window.data()))
            form->ShowAgain();
        else if (window)
            window->show();
        if (window && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) && window->isVisible() && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    // The window that waits for the user's answer comes forward and takes the keyboard.
    if (QWidget* modal = activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    if (wasMinimized)
        emit Restored();
}

bool Application::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const xcb_window_t gone = DestroyedWindow(eventType, message);
    if (gone == XCB_WINDOW_NONE)
        return false;
    // A window the program destroys itself has let go of its id by then.
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) && window->internalWinId() == gone) {
            QMetaObject::invokeMethod(
                this,
                [this, gone, window = QPointer<QWidget>(window)] {
                    if (window && window->internalWinId() == gone)
                        NativeWindowLost(window);
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void Application::KeepWindowsOnMonitors() {
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) &&
            (window->isVisible() || hiddenByMinimize_.contains(QPointer<QWidget>(window))))
            Screen::KeepOnMonitors(window);
    }
}

void Application::NativeWindowLost(QWidget* window) {
    // Nothing of it shows any more: it closes as if the user had closed it, so whoever waits
    // for it (a modal show, a box's answer) goes on.
    window->hide();
    if (window->close())
        return;
    // Its close handler keeps it open: it gets a new native window.
    if (QWindow* native = window->windowHandle())
        native->destroy();
    window->show();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A window minimised from its title bar minimises the whole program, and one that comes
    // back from there restores it.
    if (event->type() == QEvent::WindowStateChange && receiver->isWidgetType()) {
        auto* window = static_cast<QWidget*>(receiver);
        const bool wasMinimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        // Acted on after the event, in the order they came: a window minimised and back at
        // once leaves the program as it was.
        if (window->isWindow() && IsProgramWindow(window)) {
            if (window->isMinimized() && !minimized_)
                QMetaObject::invokeMethod(
                    this, [this, window = QPointer<QWidget>(window)] { WindowMinimized(window); },
                    Qt::QueuedConnection);
            else if (!window->isMinimized() && wasMinimized)
                QMetaObject::invokeMethod(this, &Application::WindowRestored, Qt::QueuedConnection);
        }
    }
    // Any top-level window, as a window being destroyed is no longer a form.
    if (event->type() == QEvent::Hide && minimizedInPlace_ && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->isWindow())
        QMetaObject::invokeMethod(this, &Application::WindowHidden, Qt::QueuedConnection);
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
