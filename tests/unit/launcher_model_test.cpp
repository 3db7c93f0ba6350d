#include "launcher/LauncherModel.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using launcher::LauncherPresence;
using launcher::LauncherState;
using launcher::ToggleEffect;

TEST(Placement, StripGoesToThePrimaryMonitorsBottomRightCornerAboveATaskBar) {
    struct Case {
        core::Rect monitor;
        core::Point corner;
    };
    for (const Case& c : {
             Case{{0, 0, 1024, 768}, {909, 321}},
             Case{{0, 0, 1920, 1080}, {1805, 633}},
             Case{{0, 0, 800, 600}, {685, 153}},
             // The primary right of a wider monitor, and one below another.
             Case{{1280, 0, 2304, 768}, {2189, 321}},
             Case{{0, 768, 1024, 1536}, {909, 1089}},
             // Left of and above the virtual desktop's origin.
             Case{{-1024, -200, 0, 568}, {-115, 121}},
         }) {
        EXPECT_EQ(launcher::PlacementCorner(c.monitor, {115, 419}), c.corner)
            << c.monitor.Left << "," << c.monitor.Top << " " << c.monitor.Width() << "x"
            << c.monitor.Height();
    }
}

TEST(MemoryTexts, WholeMegabytesRoundedDownAndLoadInPercent) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    for (const Case& c :
         {Case{511ull << 20, "511 MB"}, Case{(512ull << 20) - 1, "511 MB"}, Case{0, "0 MB"},
          // Today's machines: no 32-bit cap at 4095 MB.
          Case{16ull << 30, "16384 MB"}, Case{(4ull << 30) + (1 << 20), "4097 MB"}})
        EXPECT_EQ(launcher::PhysMemText(c.bytes), c.text);
    EXPECT_EQ(launcher::MemoryLoadText(63), "63 %");
    EXPECT_EQ(launcher::MemoryLoadText(0), "0 %");
    EXPECT_EQ(launcher::MemoryLoadText(100), "100 %");
}

// One release over the tray icon: the application is restored, then the toggle runs.
ToggleEffect TrayRelease(LauncherPresence& presence, bool trayAvailable = true) {
    presence.ApplicationRestored();
    return presence.Toggle(trayAvailable);
}

TEST(TrayToggle, EachTrayClickFlipsBetweenShownAndAway) {
    LauncherPresence presence;
    EXPECT_EQ(presence.State(), LauncherState::Shown);
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::MinimizeApplication);
    EXPECT_EQ(presence.State(), LauncherState::Away);
    EXPECT_TRUE(presence.InTray());
    EXPECT_TRUE(presence.IsApplicationMinimized());
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::Place);
    EXPECT_EQ(presence.State(), LauncherState::Shown);
    EXPECT_FALSE(presence.IsApplicationMinimized());
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::MinimizeApplication);
    EXPECT_EQ(presence.State(), LauncherState::Away);
}

TEST(TrayToggle, BackgroundClickPutsTheStripAwayAndATrayClickBringsItBack) {
    LauncherPresence presence;
    EXPECT_EQ(presence.Toggle(true), ToggleEffect::MinimizeApplication);
    EXPECT_EQ(presence.State(), LauncherState::Away);
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::Place);
    EXPECT_EQ(presence.State(), LauncherState::Shown);
}

TEST(TrayToggle, TheAboutWindowOpenedFromAGameLeavesTheStripCovered) {
    LauncherPresence presence;
    presence.WindowOpened(); // the game
    presence.WindowOpened(); // the about window over it
    presence.WindowClosed();
    EXPECT_EQ(presence.State(), LauncherState::Covered);
    presence.WindowClosed();
    EXPECT_EQ(presence.State(), LauncherState::Shown);
}

TEST(TrayToggle, AGameMinimisedFromItsTitleBarComesBackWithOneTrayClick) {
    LauncherPresence presence;
    presence.WindowOpened();
    presence.ApplicationMinimized();
    EXPECT_EQ(presence.State(), LauncherState::Away);
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::Place);
    EXPECT_EQ(presence.State(), LauncherState::Covered); // the game is back, the strip not
}

TEST(TrayToggle, DoubleClickIsTwoTogglesAndLeavesTheStripAsItWas) {
    for (bool startAway : {false, true}) {
        LauncherPresence presence;
        if (startAway)
            TrayRelease(presence);
        const LauncherState before = presence.State();
        TrayRelease(presence);
        TrayRelease(presence);
        EXPECT_EQ(presence.State(), before) << startAway;
    }
}

// A tray click while a game window runs minimises the whole application; the next one
// brings the game back and places the still hidden strip, which stays covered.
TEST(TrayToggle, TrayClicksWhileAWindowRunsHideAndRestoreTheWholeApplication) {
    LauncherPresence presence;
    presence.WindowOpened();
    EXPECT_EQ(presence.State(), LauncherState::Covered);
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::MinimizeApplication);
    EXPECT_EQ(presence.State(), LauncherState::Away);
    EXPECT_EQ(TrayRelease(presence), ToggleEffect::Place);
    EXPECT_EQ(presence.State(), LauncherState::Covered);
    presence.WindowClosed();
    EXPECT_EQ(presence.State(), LauncherState::Shown);
}

TEST(TrayToggle, WithoutANotificationAreaTheStripIsNeverPutAway) {
    LauncherPresence presence;
    EXPECT_EQ(presence.Toggle(false), ToggleEffect::None);
    EXPECT_EQ(presence.State(), LauncherState::Shown);
    EXPECT_FALSE(presence.InTray());
    // Put away while a tray existed, it can still be brought back.
    presence.Toggle(true);
    EXPECT_EQ(presence.Toggle(false), ToggleEffect::Place);
    EXPECT_EQ(presence.State(), LauncherState::Shown);
}

} // namespace
