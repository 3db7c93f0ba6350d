#pragma once

#include <QString>

namespace platform {
class Application;
}

namespace infowin {

// The settings file: the program's own path with ".dll" as its extension.
QString SettingsPath();
// Where the settings go when the program folder cannot be written.
QString UserCopyFolder();

// The studio info window program from start to end. Returns 1 when the stored choice or a
// running instance ends it at start, 0 after its window has closed.
int RunOrvaneZizor(platform::Application& app);

} // namespace infowin
