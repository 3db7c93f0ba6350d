#pragma once

#include <sys/resource.h>

// The processor time the process has used so far, all threads together, to the microsecond:
// the clock ticks of /proc are 10 ms, too coarse for a window that needs a fraction of a
// millisecond a step.
struct CpuTime {
    double user = 0; // seconds
    double system = 0;

    static CpuTime Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
};
