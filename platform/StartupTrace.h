#pragma once

// Over Qt: the time to the first paint, for start-up benchmarks.

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

// For start-up measurements: when MELVO_TRACE_STARTUP holds the launch time (nanoseconds
// since the epoch, e.g. from `date +%s%N`), the first paint prints the time since then.
inline void ReportFirstPaintOnce() {
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    const char* launched = std::getenv("MELVO_TRACE_STARTUP");
    if (!launched || !*launched)
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::fprintf(stderr, "first paint after %.1f ms\n", (now - std::atoll(launched)) / 1e6);
}

} // namespace platform
