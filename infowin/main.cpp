#include "infowin/Startup.h"
#include "platform/Application.h"
#include "platform/Language.h"

int main(int argc, char** argv) {
    if (!platform::Application::ChooseDisplay("Orvane&Zizor"))
        return 1;
    platform::Application app(argc, argv);
    // Both programs share one catalogue, in "translations" beside them.
    platform::UseInterfaceLanguage(QStringLiteral("melvogames"));
    return infowin::RunOrvaneZizor(app);
}
