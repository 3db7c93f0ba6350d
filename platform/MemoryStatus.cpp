/*
 * Reads /proc/meminfo and turns it into total physical memory in bytes and the percentage of it in
 * use.
 */
#include "platform/MemoryStatus.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// The value in kB of one "Name:   1234 kB" line, or 0.
std::uint64_t FieldKilobytes(std::string_view text, std::string_view name) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        // The name must be followed directly by a colon, so a longer field sharing its prefix,
        // such as "Active(anon):" for "Active", is not taken.
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            std::uint64_t value = 0;
            // Non-digits before the first digit are skipped and the first non-digit after one ends
            // the number, so "   1234 kB" gives 1234.
            for (char c : line.substr(name.size() + 1)) {
                if (c >= '0' && c <= '9')
                    value = value * 10 + static_cast<std::uint64_t>(c - '0');
                else if (value != 0)
                    break;
            }
            return value;
        }
        at = end + 1;
    }
    return 0;
}

} // namespace

MemoryStatus ParseMeminfo(std::string_view meminfo) {
    MemoryStatus status;
    const std::uint64_t totalKb = FieldKilobytes(meminfo, "MemTotal");
    std::uint64_t availableKb = FieldKilobytes(meminfo, "MemAvailable");
    if (availableKb == 0) // kernels before 3.14
        availableKb = FieldKilobytes(meminfo, "MemFree") + FieldKilobytes(meminfo, "Buffers") +
                      FieldKilobytes(meminfo, "Cached");
    status.totalPhysicalBytes = totalKb * 1024;
    // Total 8000000 kB with 2000000 kB available gives 6000000 * 100 / 8000000 = 75; a missing
    // total or availability above total leaves loadPercent as default-constructed.
    if (totalKb > 0 && availableKb <= totalKb)
        status.loadPercent = static_cast<unsigned>((totalKb - availableKb) * 100 / totalKb);
    return status;
}

MemoryStatus QueryMemoryStatus() {
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    return ParseMeminfo(text.str());
}

} // namespace platform
