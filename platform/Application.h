#pragma once

// Over Qt: one error box for what escapes a handler; the whole program hidden and shown at once.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QList>
#include <QPointer>

namespace platform {

// The program's application object: title, the error box for exceptions that escape a
// handler, and minimise/restore of all its windows at once with their signals.
class Application : public QApplication, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    // Prefer X11 (through XWayland on a Wayland session): only there can a program place
    // its windows and keep them on top. Call before constructing the application.
    static void PreferX11();
    // PreferX11, or Qt's Wayland plugin where only a compositor runs. Where there is no
    // display at all, says so in one line on standard error and returns false.
    static bool ChooseDisplay(const char* program);
    // False on Wayland: there the compositor places every window, and none stays on top.
    static bool CanPlaceWindows();

    Application(int& argc, char** argv);

    static Application* Instance();

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // Tool style: no window of the program gets a task-bar or pager entry.
    void SetToolStyle(bool on) { toolStyle_ = on; }

    // The message in an error box with the application title as caption.
    void ShowException(const QString& message);

    // Hides every visible window of the program; Restore shows them again, and brings back
    // any the window manager had minimised.
    void Minimize();
    void Restore();
    bool IsMinimized() const { return minimized_; }
    // Shows a window of the program; while the program is minimised, the window waits and
    // comes with the rest of it when it is restored.
    void ShowWithProgram(QWidget* window);

    // A last resort only: handlers run behind platform::Invoke.
    bool notify(QObject* receiver, QEvent* event) override;

  protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  signals:
    // Subscribe with a context object (platform::Connect): the subscription ends with it.
    void Minimized();
    void Restored();

  private:
    // A window of the program went to or came back from the window manager's minimised
    // state.
    void WindowMinimized(const QWidget* window);
    void WindowRestored();
    // A window of a program minimised in place went out of sight.
    void WindowHidden();
    // Another client destroyed the window's native window.
    void NativeWindowLost(QWidget* window);
    // After monitors changed: no window of the program, shown or waiting to come back with
    // it, is left off them.
    void KeepWindowsOnMonitors();

    QString title_;
    bool toolStyle_ = false;
    bool minimized_ = false;
    // Minimised by the window manager with no tray to go to: nothing hidden by the program.
    bool minimizedInPlace_ = false;
    QList<QPointer<QWidget>> hiddenByMinimize_;
};

} // namespace platform
