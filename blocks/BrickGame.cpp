/*
 * Turns the window's commands and timer steps into lists of effects, keeping the run flags and the
 * enabled state of Pause and Stop in step with the items it enables. Each verb builds a fresh
 * list, changes the board or the flags, and appends effects in the order the window must apply
 * them. Moves and timer steps read the board's LastChange after the board operation has run, so
 * RepaintChange must follow the operation it reports on. Enable and SwitchTimer are the only
 * places that set PauseEnabled_, StopEnabled_ and TimerRunning_, so those fields match the last
 * effect of their kind.
 */
#include "blocks/BrickGame.h"

#include <utility>

namespace blocks {

namespace {

// The well with its grid and the side panel, apart from the divider.
constexpr core::Rect Playfield{10, 10, 450, 380};
// The next brick and its caption; the score line.
constexpr core::Rect NextBrickPanel{330, 10, 450, 170};
// RepaintChange repaints this only when rows were removed.
constexpr core::Rect ScoreLine{330, 190, 450, 210};
// The well as a landing changes it.
constexpr core::Rect Well{10, 10, 310, 370};

} // namespace

BrickGame::BrickGame(BrickBoard::Clock millisecondsSinceStart)
    : board_(std::move(millisecondsSinceStart)) {}

// Built from the stored flags, so after a game over it reports Pause and Stop disabled.
Effects BrickGame::Open() const {
    return {EnableItem{MenuItem::Stop, StopEnabled_}, EnableItem{MenuItem::Pause, PauseEnabled_},
            CheckItem{MenuItem::Grid, ShowGrid_}};
}

Effects BrickGame::Start() {
    Effects effects;
    Enable(MenuItem::Stop, true, effects);
    Enable(MenuItem::Pause, true, effects);
    // A resume from pause skips the score reset and the repaint; starting from idle or from a
    // running game takes them.
    if (!Paused_) {
        // Also in the middle of a game: the score starts again, the board stays.
        Idle_ = false;
        board_.ResetScore();
        effects.emplace_back(Repaint{Playfield});
    }
    Paused_ = false;
    SwitchTimer(true, effects);
    return effects;
}

Effects BrickGame::Pause() {
    Effects effects;
    if (!PauseEnabled_) {
        return effects;
    }
    Paused_ = true;
    Enable(MenuItem::Pause, false, effects);
    SwitchTimer(false, effects);
    // Stop stays enabled while paused, so a paused game can still be ended.
    Enable(MenuItem::Stop, true, effects);
    return effects;
}

Effects BrickGame::Stop() {
    Effects effects;
    if (!StopEnabled_) {
        return effects;
    }
    Idle_ = true;
    board_.ClearBoard();
    effects.emplace_back(Repaint{Playfield});
    Paused_ = false;
    SwitchTimer(false, effects);
    Enable(MenuItem::Pause, false, effects);
    Enable(MenuItem::Stop, false, effects);
    return effects;
}

Effects BrickGame::Tick() {
    Effects effects;
    // Set at every step: a new level's wait begins after the next step.
    TimerIntervalMs_ = board_.IntervalMs();
    effects.emplace_back(SetTimerInterval{TimerIntervalMs_});
    const TickResult result = board_.Tick();
    RepaintChange(effects);
    if (result != TickResult::GameOver) {
        return effects;
    }
    // Order matters: the timer stops before the modal message appears, so no further step can run
    // behind it.
    SwitchTimer(false, effects);
    Enable(MenuItem::Stop, false, effects);
    Enable(MenuItem::Pause, false, effects);
    // The game is not idle yet: the well stays full while the message shows.
    effects.emplace_back(ShowGameOver{board_.Score(), board_.AreaText(), board_.LevelText()});
    return effects;
}

Effects BrickGame::EndGame() {
    // The well is emptied only now, after the message, and the whole client repaints because the
    // side panel is not painted once idle.
    board_.ClearBoard();
    Idle_ = true;
    return {Repaint{WholeClient}};
}

Effects BrickGame::MoveLeft() { return Moved(&BrickBoard::MoveLeft); }
Effects BrickGame::MoveRight() { return Moved(&BrickBoard::MoveRight); }
Effects BrickGame::Rotate() { return Moved(&BrickBoard::Rotate); }
Effects BrickGame::StepDown() { return Moved(&BrickBoard::StepDown); }

// Every key goes through here whatever the run state; the board decides whether the brick can
// move.
Effects BrickGame::Moved(void (BrickBoard::*move)()) {
    (board_.*move)();
    Effects effects;
    RepaintChange(effects);
    return effects;
}

Effects BrickGame::SetSize(std::int32_t index) {
    board_.SetSize(index);
    // The well, cell size and panel texts may all change, so the whole client repaints.
    return {Repaint{WholeClient}};
}

Effects BrickGame::SetLevel(std::int32_t level) {
    board_.SetLevel(level);
    return {Repaint{WholeClient}};
}

Effects BrickGame::ToggleGrid() {
    ShowGrid_ = !ShowGrid_;
    return {CheckItem{MenuItem::Grid, ShowGrid_}, Repaint{WholeClient}};
}

Effects BrickGame::ToggleMusic() {
    MusicOn_ = !MusicOn_;
    if (MusicOn_) {
        return {CheckItem{MenuItem::Music, true}, OpenMusic{}};
    }
    return {CheckItem{MenuItem::Music, false}, CloseMusic{}};
}

Effects BrickGame::Close() { return {CloseMusic{}}; }

// Repaints the brick's old cells, which may now be empty, and its current cells; the preview only
// when a brick was placed.
void BrickGame::RepaintChange(Effects& effects) const {
    const BrickChange& change = board_.LastChange();
    RepaintCells(change.Before, effects);
    RepaintCells(board_.Brick(), effects);
    if (change.BrickPlaced) {
        effects.emplace_back(Repaint{NextBrickPanel});
    }
    if (change.RowsRemoved) {
        effects.emplace_back(Repaint{Well});
        effects.emplace_back(Repaint{ScoreLine});
    }
}

void BrickGame::RepaintCells(const BrickCells& cells, Effects& effects) const {
    const std::int32_t size = board_.CellSize();
    for (const GridCell& cell : cells) {
        // Five pixels wider than the cell on the right.
        effects.emplace_back(
            Repaint{{WellLeft + cell.Col * size, WellTop + cell.Row * size,
                     15 + (cell.Col + 1) * size, WellTop + (cell.Row + 1) * size}});
    }
}

void BrickGame::Enable(MenuItem item, bool enabled, Effects& effects) {
    if (item == MenuItem::Pause) {
        PauseEnabled_ = enabled;
    } else if (item == MenuItem::Stop) {
        StopEnabled_ = enabled;
    }
    effects.emplace_back(EnableItem{item, enabled});
}

void BrickGame::SwitchTimer(bool running, Effects& effects) {
    TimerRunning_ = running;
    effects.emplace_back(RunTimer{running});
}

} // namespace blocks
