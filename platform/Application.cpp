#include "platform/Application.h"

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Handler.h"
#include "platform/MessageBox.h"
#include "platform/StartupTrace.h"
#include "platform/X11Window.h"

#include <QDialog>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QSystemTrayIcon>
#include <QTranslator>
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
    // No pixmap cache: the style would keep its drawings of every window's controls under
    // palettes that the next opening of the window does not share, so each opening added to
    // it, and the keys of dropped drawings stay behind. The drawings are small and quick.
    QPixmapCache::setCacheLimit(0);
    InstallFontSubstitutions();
    // Qt's own texts (the edit box's context menu, standard buttons) in Chinese, whatever
    // the locale.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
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
    MessageBox(activeWindow(), message, title_, MB_ICONERROR);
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
    emit Minimized();
}

void Application::Restore() {
    const bool wasMinimized = std::exchange(minimized_, false);
    const auto windows = std::exchange(hiddenByMinimize_, {});
    // Shown first, then un-minimised: un-minimising an unmapped window would map it behind
    // Qt's back, before the show that keeps it off the task bar.
    for (const QPointer<QWidget>& window : windows) {
        if (auto* form = qobject_cast<Form*>(window.data()))
            form->ShowAgain();
        else if (window)
            window->show();
    }
    for (QWidget* window : topLevelWidgets()) {
        if (IsProgramWindow(window) && window->isVisible() && window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    if (wasMinimized)
        emit Restored();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A window minimised from its title bar minimises the whole program to the tray, as no
    // window of a tool-style program has a task-bar button to come back from.
    if (event->type() == QEvent::WindowStateChange && receiver->isWidgetType()) {
        auto* window = static_cast<QWidget*>(receiver);
        if (window->isWindow() && IsProgramWindow(window) && window->isMinimized() && !minimized_ &&
            QSystemTrayIcon::isSystemTrayAvailable()) {
            QMetaObject::invokeMethod(this, &Application::Minimize, Qt::QueuedConnection);
        }
    }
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
