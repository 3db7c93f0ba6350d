#pragma once

// Over Qt: what an opened window may ask of its opener; neither names the other's class.

#include <functional>

namespace platform {

// What a window opened from another may ask of the window that opened it. The opener hands
// it in at construction, so the opened window never names the opener's class. Empty
// functions do nothing.
struct Opener {
    // Shows the opener's about window over this one and returns when it has closed.
    std::function<void()> ShowAbout;
    // Shows or hides the opener.
    std::function<void(bool visible)> SetVisible;

    void About() const {
        if (ShowAbout)
            ShowAbout();
    }
    void Show(bool visible) const {
        if (SetVisible)
            SetVisible(visible);
    }
};

} // namespace platform
