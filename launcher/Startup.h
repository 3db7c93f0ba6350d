#pragma once

namespace platform {
class Application;
}

namespace launcher {

// The game collection from start to end: single-instance guard, launcher, event loop.
// Always returns the exit code 0.
int RunMelvogames(platform::Application& app);

} // namespace launcher
