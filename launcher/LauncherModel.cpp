/*
 * Implements the launcher rules for placing the strip, the memory texts and the tray toggle.
 */
#include "launcher/LauncherModel.h"

namespace launcher {

core::Point PlacementCorner(const core::Rect& primaryMonitor, core::Size window) {
    // Right and Bottom are exclusive edges. For a 1024 x 768 monitor at the origin and a 115 x 419
    // strip, x = 1024 - 115 = 909 and y = 768 - 419 - 28 = 321.
    return {primaryMonitor.Right - window.Width, primaryMonitor.Bottom - window.Height - 28};
}

std::string PhysMemText(std::uint64_t totalPhysicalBytes) {
    return std::to_string(totalPhysicalBytes >> 20) + " MB";
}

std::string MemoryLoadText(unsigned loadPercent) { return std::to_string(loadPercent) + " %"; }

ToggleEffect LauncherPresence::Toggle(bool trayAvailable) {
    if (InTray_) {
        InTray_ = false;
        return ToggleEffect::Place;
    }
    if (!trayAvailable)
        return ToggleEffect::None;
    InTray_ = true;
    minimized_ = true;
    return ToggleEffect::MinimizeApplication;
}

LauncherState LauncherPresence::State() const {
    if (InTray_)
        return LauncherState::Away;
    if (covered_ > 0)
        return LauncherState::Covered;
    return LauncherState::Shown;
}

} // namespace launcher
