/*
 * Exits with 1 when no display can be found; otherwise runs the game collection.
 */
#include "launcher/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    if (!platform::Application::ChooseDisplay("melvogames"))
        return 1;
    platform::Application app(argc, argv);
    return launcher::RunMelvogames(app);
}
