/*
 * Runs the info window program. When the first argument is "1", a stored setting can end the run
 * before any window appears. A named single-instance lock turns away a second copy. Otherwise one
 * InfoWindow is shown and the event loop runs until that window closes.
 */
#include "infowin/Startup.h"

#include "infowin/InfoWindow.h"
#include "platform/Application.h"
#include "platform/Profile.h"
#include "platform/SingleInstance.h"

#include <exception>

namespace infowin {

QString SettingsPath() {
    return platform::ChangeFileExt(QCoreApplication::applicationFilePath(), QStringLiteral(".dll"));
}

QString UserCopyFolder() {
    return platform::Profile::UserConfigFolder(QStringLiteral("melvogames"));
}

int RunOrvaneZizor(platform::Application& app) {
    try {
        const QStringList parameters = app.arguments().mid(1);
        // With no arguments, value(0) gives an empty string, so only a first argument of "1" marks
        // a start by the collection.
        const bool startedByCollection = parameters.value(0).toLower() == QLatin1String("1");
        if (startedByCollection) {
            const platform::Profile settings(SettingsPath(), UserCopyFolder());
            if (settings.ReadBool(QStringLiteral("SET"), QStringLiteral("ShowGG"), false))
                return 1;
        }
        platform::SingleInstanceLock mutex(QStringLiteral("Orvanea2003.6.6"));
        if (mutex.AlreadyExists())
            return 1;
        app.SetTitle(DefaultTitle());
        {
            // The window lives in its own block, so it is destroyed before the lock is released.
            InfoWindow window(parameters, SettingsPath(), UserCopyFolder());
            window.SetMainForm(true);
            // The collection starts it beside its launcher: shown, but the keyboard focus
            // stays where the user has it.
            if (startedByCollection)
                window.setAttribute(Qt::WA_ShowWithoutActivating);
            window.show();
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

} // namespace infowin
