#pragma once

// The launcher's rules apart from its window: where the strip goes, how the tray toggle
// moves it between shown, away and covered, and the about window's memory texts.

#include "core/Geometry.h"

#include <cstdint>
#include <string>

namespace launcher {

// The strip's top-left corner: in the bottom-right corner of the whole primary monitor,
// wherever that monitor lies, 28 pixels left free for a task bar.
core::Point PlacementCorner(const core::Rect& primaryMonitor, core::Size window);

// Whole megabytes, rounded down: "511 MB".
std::string PhysMemText(std::uint64_t totalPhysicalBytes);
// "63 %"
std::string MemoryLoadText(unsigned loadPercent);

enum class LauncherState { Shown, Away, Covered };

// What the window must do after a toggle.
enum class ToggleEffect { None, Place, MinimizeApplication };

class LauncherPresence {
  public:
    // The tray toggle. Without a notification area the strip is never put away: there
    // would be nothing left to bring it back with.
    ToggleEffect Toggle(bool trayAvailable);

    // The application was restored (a tray click does this before every toggle).
    void ApplicationRestored() { minimized_ = false; }
    // The application went to the tray by other means (a window minimised from its title
    // bar): the next tray click brings it back.
    void ApplicationMinimized() {
        InTray_ = true;
        minimized_ = true;
    }

    // A game or about window opened modally over the hidden launcher, and closed again;
    // the about window opened from a game covers it twice.
    void WindowOpened() { ++covered_; }
    void WindowClosed() {
        if (covered_ > 0)
            --covered_;
    }

    bool InTray() const { return InTray_; }
    bool IsApplicationMinimized() const { return minimized_; }
    LauncherState State() const;

  private:
    bool InTray_ = false;
    bool minimized_ = false;
    int covered_ = 0;
};

} // namespace launcher
