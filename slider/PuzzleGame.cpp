/*
 * Turns piece events, keyboard slides and clock ticks into effect lists for the window, while
 * keeping the seconds count and whether the timer should run. Slide fakes a press and a release,
 * so keyboard moves follow the drag rules. A win takes two steps: Release emits AnnounceWin, and
 * the window's later WinAnnounced call stops the clock and emits the time.
 */
#include "slider/PuzzleGame.h"

#include <cstdlib>

namespace slider {

Effects PuzzleGame::Press(std::int32_t x, std::int32_t y) {
    board_.Press(x, y);
    return {};
}

Effects PuzzleGame::Release(int index, std::int32_t x, std::int32_t y) {
    Effects effects;
    if (board_.Release(index, x, y))
        effects.push_back(PlacePiece{index, board_.PiecePos[static_cast<std::size_t>(index)]});
    if (board_.IsSolved())
        effects.push_back(AnnounceWin{});
    return effects;
}

int PuzzleGame::NearestPiece(int from, Direction direction) const {
    if (from < 0 || from >= PieceCount)
        return -1;
    // The middle pixel, rounded towards the corner as a window rounds it.
    const auto middle = [this](int i) {
        const core::Point at = board_.PiecePos[static_cast<std::size_t>(i)];
        const core::Size size = board_.PieceSize[static_cast<std::size_t>(i)];
        // Size minus one, halved: a 74-wide piece at x 80 has middle x 116, not 117.
        return core::Point{at.X + (size.Width - 1) / 2, at.Y + (size.Height - 1) / 2};
    };
    const core::Point start = middle(from);
    int best = -1;
    std::int32_t bestCost = 0;
    for (int i = 0; i < PieceCount; ++i) {
        const core::Point at = middle(i);
        const std::int32_t dx = at.X - start.X, dy = at.Y - start.Y;
        std::int32_t ahead = 0, aside = 0;
        switch (direction) {
        case Direction::Up:
            ahead = -dy, aside = dx;
            break;
        case Direction::Down:
            ahead = dy, aside = dx;
            break;
        case Direction::Left:
            ahead = -dx, aside = dy;
            break;
        case Direction::Right:
            ahead = dx, aside = dy;
            break;
        }
        if (i == from || ahead <= 0)
            continue;
        // Aside weighs double, and ties keep the lower index. From the small piece at {80, 219}
        // going Right, the next small piece costs 74, while the tall piece at {228, 148} costs 148
        // + 2 * 36 = 220.
        const std::int32_t cost = ahead + 2 * std::abs(aside);
        if (best < 0 || cost < bestCost)
            best = i, bestCost = cost;
    }
    return best;
}

Effects PuzzleGame::Slide(int index, Direction direction) {
    if (index < 0 || index >= PieceCount)
        return {};
    const core::Size size = board_.PieceSize[static_cast<std::size_t>(index)];
    const std::int32_t x = size.Width / 2, y = size.Height / 2;
    // The drag is 10 pixels along one axis and 0 along the other. Horizontal drags pass
    // DragDirection's strictly-longer test, and vertical ones fall to its vertical branch.
    constexpr std::int32_t Pull = 10; // a drag this long is plainly one way
    std::int32_t toX = x, toY = y;
    switch (direction) {
    case Direction::Up:
        toY -= Pull;
        break;
    case Direction::Down:
        toY += Pull;
        break;
    case Direction::Right:
        toX += Pull;
        break;
    case Direction::Left:
        toX -= Pull;
        break;
    }
    Press(x, y);
    return Release(index, toX, toY);
}

Effects PuzzleGame::WinAnnounced() {
    if (!board_.IsSolved())
        return {};
    // If the board is no longer solved, the clock keeps running and no time is shown.
    Effects effects = SetClock(false);
    effects.push_back(ShowWinTime{seconds_});
    return effects;
}

Effects PuzzleGame::Tick() {
    ++seconds_;
    return {ShowClock{seconds_}};
}

Effects PuzzleGame::Restart() {
    board_.ResetLayout();
    Effects effects;
    for (int i = 0; i < PieceCount; ++i)
        effects.push_back(PlacePiece{i, board_.PiecePos[static_cast<std::size_t>(i)]});
    // The timer restarts even after a win stopped it. seconds_ goes to zero, but the label keeps
    // its old text until the next ShowClock.
    effects.push_back(RunTimer{true});
    clockRunning_ = true;
    seconds_ = 0;
    return effects;
}

Effects PuzzleGame::HoldClock() { return SetClock(false); }

Effects PuzzleGame::ResumeClock() { return SetClock(true); }

Effects PuzzleGame::SetClock(bool running) {
    clockRunning_ = running;
    return {RunTimer{running}};
}

} // namespace slider
