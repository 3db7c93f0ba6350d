#pragma once

// The sliding-block puzzle as the window plays it: the board, the clock and the win.

#include "core/Effects.h"
#include "slider/PuzzleBoard.h"

#include <cstdint>

namespace slider {

// Effects for the window to carry out.
struct PlacePiece {
    int Index;
    core::Point At;
    bool operator==(const PlacePiece&) const = default;
};
// The clock's timer runs or stops.
struct RunTimer {
    bool Running;
    bool operator==(const RunTimer&) const = default;
};
// "已过时间：<seconds>秒"
struct ShowClock {
    std::int32_t Seconds;
    bool operator==(const ShowClock&) const = default;
};
// The first win box; the window reports its closing with WinAnnounced().
struct AnnounceWin {
    bool operator==(const AnnounceWin&) const = default;
};
// The second win box, with the time taken.
struct ShowWinTime {
    std::int32_t Seconds;
    bool operator==(const ShowWinTime&) const = default;
};

using Effects = core::EffectList<PlacePiece, RunTimer, ShowClock, AnnounceWin, ShowWinTime>;

class PuzzleGame {
  public:
    // From the start layout, or from a layout set up beforehand.
    explicit PuzzleGame(PuzzleBoard board = {}) : board_(board) {}

    const PuzzleBoard& Board() const { return board_; }
    std::int32_t Seconds() const { return seconds_; }
    // The clock runs from the moment the game is made.
    bool ClockRunning() const { return clockRunning_; }

    // A press on a piece, at x, y in its own coordinates.
    Effects Press(std::int32_t x, std::int32_t y);
    // A release on piece index, at x, y in its own coordinates. Every release while the
    // puzzle is solved announces the win, also one that moves nothing.
    Effects Release(int index, std::int32_t x, std::int32_t y);
    // Piece index slid one cell toward direction from the keyboard: the same as a press in
    // its middle and a release a little that way, so every rule of a drag holds.
    Effects Slide(int index, Direction direction);
    // The piece the keyboard goes to from piece `from` toward direction: the nearest whose
    // middle lies that way, straight ahead counting before aside; -1 when none does.
    int NearestPiece(int from, Direction direction) const;
    // The first win box has closed: the clock stops and the time is shown, if the puzzle is
    // still solved. The time the box stayed open counts.
    Effects WinAnnounced();
    // One second of the clock; it counts whenever it is called.
    Effects Tick();
    // Pieces back to the start, the clock from zero.
    Effects Restart();
    // The clock stops while the about window is open and runs again after it, whatever it
    // did before.
    Effects HoldClock();
    Effects ResumeClock();

  private:
    Effects SetClock(bool running);

    PuzzleBoard board_;
    std::int32_t seconds_ = 0;
    bool clockRunning_ = true;
};

} // namespace slider
