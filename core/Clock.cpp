#include "core/Clock.h"

#include <chrono>

namespace core {

namespace {
// Set while the program loads, so the clock counts from its start.
const auto ProgramStart = std::chrono::steady_clock::now();
} // namespace

std::uint32_t MillisecondsSinceStart() {
    const auto elapsed = std::chrono::steady_clock::now() - ProgramStart;
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::int64_t SecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

} // namespace core
