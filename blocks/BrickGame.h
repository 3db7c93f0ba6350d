#pragma once

// The falling-block game around its well: the run state (idle, running, paused), the menu
// items it enables and checks, the step timer, the grid and the music, and which parts of
// the window each change repaints. Every verb returns the effects for the window to carry
// out, in order; the window never decides any of it.

#include "blocks/BrickBoard.h"
#include "core/Effects.h"
#include "core/Geometry.h"

#include <cstdint>
#include <string>

namespace blocks {

// The window's client area and the places the game paints in it, in client pixels.
inline constexpr std::int32_t ClientWidth = 567;
inline constexpr std::int32_t ClientHeight = 382;
inline constexpr std::int32_t WellLeft = 10;
inline constexpr std::int32_t WellTop = 10;

inline constexpr core::Rect WholeClient{0, 0, ClientWidth, ClientHeight};

// The menu items whose state the game decides.
enum class MenuItem { Pause, Stop, Grid, Music };

struct Repaint {
    core::Rect Area;
    friend bool operator==(const Repaint&, const Repaint&) = default;
};
struct EnableItem {
    MenuItem Item;
    bool Enabled;
    friend bool operator==(const EnableItem&, const EnableItem&) = default;
};
struct CheckItem {
    MenuItem Item;
    bool Checked;
    friend bool operator==(const CheckItem&, const CheckItem&) = default;
};
struct RunTimer {
    bool Running;
    friend bool operator==(const RunTimer&, const RunTimer&) = default;
};
// The wait before the timer's next step, from this step on.
struct SetTimerInterval {
    std::int32_t Ms;
    friend bool operator==(const SetTimerInterval&, const SetTimerInterval&) = default;
};
// Opens the tune and plays it once; a tune that does not open or play stays silent.
struct OpenMusic {
    friend bool operator==(const OpenMusic&, const OpenMusic&) = default;
};
struct CloseMusic {
    friend bool operator==(const CloseMusic&, const CloseMusic&) = default;
};
// The game-over message, a modal box; when it is closed the window calls EndGame. Texts
// in UTF-8.
struct ShowGameOver {
    std::int32_t Score;
    std::string AreaText;
    std::string LevelText;
    friend bool operator==(const ShowGameOver&, const ShowGameOver&) = default;
};

using Effects = core::EffectList<Repaint, EnableItem, CheckItem, RunTimer, SetTimerInterval,
                                 OpenMusic, CloseMusic, ShowGameOver>;

class BrickGame {
  public:
    // The clock gives the milliseconds since the program started; the bricks are drawn
    // from it.
    explicit BrickGame(BrickBoard::Clock millisecondsSinceStart);

    // The items as the window opens: Pause and Stop disabled, the grid checked.
    Effects Open() const;

    // Starts a game, or resumes a paused one. In the middle of a game the score starts
    // again and the board stays.
    Effects Start();
    // Ignored while the Pause item is disabled (idle, paused, or after the game ended).
    Effects Pause();
    // Ends the game and empties the well; ignored while the Stop item is disabled.
    Effects Stop();
    // One timer step: sets the level's wait first, then places or moves the brick. A brick
    // that cannot come in ends the game with ShowGameOver, after the timer and the items
    // are off.
    Effects Tick();
    // Ends the game once its message has been closed: the well empties and the game is idle.
    Effects EndGame();

    // The keys move the brick in any state; a brick that has landed stays where it is.
    Effects MoveLeft();
    Effects MoveRight();
    Effects Rotate();
    Effects StepDown();

    // Index 0 to 3 of the size items, level 0 to 7; the new wait comes with the next step.
    Effects SetSize(std::int32_t index);
    Effects SetLevel(std::int32_t level);
    Effects ToggleGrid();
    // A tune that stays silent keeps the item checked: the music counts as on.
    Effects ToggleMusic();
    // The window goes: the tune stops, whether it plays or not.
    Effects Close();

    bool Idle() const { return Idle_; }
    bool Paused() const { return Paused_; }
    bool ShowGrid() const { return ShowGrid_; }
    bool MusicOn() const { return MusicOn_; }
    bool TimerRunning() const { return TimerRunning_; }
    std::int32_t TimerIntervalMs() const { return TimerIntervalMs_; }
    bool PauseEnabled() const { return PauseEnabled_; }
    bool StopEnabled() const { return StopEnabled_; }

    // The board itself, e.g. for a test to set up a position.
    BrickBoard& Board() { return board_; }
    const BrickBoard& Board() const { return board_; }

  private:
    // Runs a move of the brick and repaints what it changed.
    Effects Moved(void (BrickBoard::*move)());
    // Repaints what the latest brick operation changed.
    void RepaintChange(Effects& effects) const;
    void RepaintCells(const BrickCells& cells, Effects& effects) const;
    void Enable(MenuItem item, bool enabled, Effects& effects);
    void SwitchTimer(bool running, Effects& effects);

    BrickBoard board_;
    bool Idle_ = true;
    bool Paused_ = false;
    bool ShowGrid_ = true;
    bool MusicOn_ = false;
    bool TimerRunning_ = false;
    std::int32_t TimerIntervalMs_ = 1000; // the first step waits a second
    bool PauseEnabled_ = false;
    bool StopEnabled_ = false;
};

} // namespace blocks
