#pragma once

// Over Qt: an error whose text the player reads in the error box.

#include <stdexcept>
#include <string>

namespace platform {

// An error the platform raises with a user-facing text (e.g. a picture that cannot be
// loaded). Escaping a handler, it is shown in the application's error box.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
