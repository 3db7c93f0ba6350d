#include "infowin/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    platform::Application::PreferX11();
    platform::Application app(argc, argv);
    return infowin::RunOrvaneZizor(app);
}
