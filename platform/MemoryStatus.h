#pragma once

// Over Qt: the machine's memory and its load, which Qt does not report.

#include <cstdint>
#include <string_view>

namespace platform {

struct MemoryStatus {
    std::uint64_t totalPhysicalBytes = 0;
    unsigned loadPercent = 0; // memory in use, 0 to 100
};

// The machine's memory now.
MemoryStatus QueryMemoryStatus();

// From the text of /proc/meminfo: total, and the load as the share not available.
MemoryStatus ParseMeminfo(std::string_view meminfo);

} // namespace platform
