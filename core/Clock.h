#pragma once

// The clocks the games read, as functions a model or window takes, so a test can hand in
// its own.

#include <cstdint>
#include <functional>

namespace core {

// Milliseconds since the program started; wraps after 49 days like a tick counter.
using MillisecondsClock = std::function<std::uint32_t()>;
std::uint32_t MillisecondsSinceStart();

// Whole seconds of the wall clock since 1970, the seed of a deal or of a game's dice.
using SecondsClock = std::function<std::int64_t()>;
std::int64_t SecondsSinceEpoch();

} // namespace core
