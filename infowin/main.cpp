#include "infowin/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    if (!platform::Application::ChooseDisplay("Orvane&Zizor"))
        return 1;
    platform::Application app(argc, argv);
    return infowin::RunOrvaneZizor(app);
}
