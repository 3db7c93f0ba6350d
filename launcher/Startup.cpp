/*
 * Runs the launcher program. It first sets tool style, then takes a named single-instance lock. If
 * another copy holds the lock, it only tells the user where to find the running copy. Otherwise it
 * shows one LauncherWindow, runs the event loop until the window closes, and releases the lock.
 * Any exception is reported through the application.
 */
#include "launcher/Startup.h"

#include "launcher/LauncherWindow.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

#include <cstdio>
#include <exception>

namespace launcher {

namespace {

const char* const SecondStartText = QT_TRANSLATE_NOOP(
    "launcher::Startup",
    "＝Melvo＝提示！\r\r你好粗心呀，这个程序已经启动啦！\r\r (注：查看Windows系统托盘淡绿水晶图标!"
    "\r  单击鼠标左键即可打开或关闭主菜单!)");
const char* const SecondStartTitle =
    QT_TRANSLATE_NOOP("launcher::Startup", "Melvo游戏集V1.21提示！");

// The lookup uses the same context as the QT_TRANSLATE_NOOP marks, so each marked text finds its
// translation.
QString Translated(const char* text) {
    return QCoreApplication::translate("launcher::Startup", text);
}

} // namespace

int RunMelvogames(platform::Application& app) {
    try {
        // Tool style first, so that no window of the program ever gets a task-bar button.
        app.SetToolStyle(true);
        platform::SingleInstanceLock mutex(QStringLiteral("melvoyoxi"));
        if (mutex.AlreadyExists()) {
            platform::MessageBox(nullptr, Translated(SecondStartText), Translated(SecondStartTitle),
                                 QMessageBox::Information);
            // A second start returns 0, just as a normal exit does.
            return 0;
        }
        app.SetTitle(Translated(QT_TRANSLATE_NOOP("launcher::Startup", "Melvo游戏集v1.21")));
        {
            // This is only a warning on stderr; the strip is still shown.
            if (!platform::Application::CanPlaceWindows())
                std::fputs("melvogames: on Wayland no window can place itself or stay on top: the "
                           "strip stands where the compositor puts it, not in the screen's "
                           "corner\n",
                           stderr);
            LauncherWindow launcher;
            launcher.show();
            app.exec();
        }
        mutex.Release();
    } catch (const std::exception& error) {
        app.ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        app.ShowException(QString());
    }
    return 0;
}

} // namespace launcher
