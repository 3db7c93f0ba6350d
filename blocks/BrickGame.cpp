#include "blocks/BrickGame.h"

#include <utility>

namespace blocks {

namespace {

// The well with its grid and the side panel, apart from the divider.
constexpr TArea Playfield{10, 10, 450, 380};
// The next brick and its caption; the score line.
constexpr TArea NextBrickPanel{330, 10, 450, 170};
constexpr TArea ScoreLine{330, 190, 450, 210};
// The well as a landing changes it.
constexpr TArea Well{10, 10, 310, 370};

} // namespace

TBrickGame::TBrickGame(TBrickBoard::TClock millisecondsSinceStart)
    : board_(std::move(millisecondsSinceStart)) {}

Effects TBrickGame::Create() const {
    return {EnableItem{TItem::Stop, StopEnabled_}, EnableItem{TItem::Pause, PauseEnabled_},
            CheckItem{TItem::Grid, ShowGrid_}};
}

Effects TBrickGame::Start() {
    Effects effects;
    Enable(TItem::Stop, true, effects);
    Enable(TItem::Pause, true, effects);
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

Effects TBrickGame::Pause() {
    Effects effects;
    if (!PauseEnabled_) {
        return effects;
    }
    Paused_ = true;
    Enable(TItem::Pause, false, effects);
    SwitchTimer(false, effects);
    Enable(TItem::Stop, true, effects);
    return effects;
}

Effects TBrickGame::Stop() {
    Effects effects;
    if (!StopEnabled_) {
        return effects;
    }
    Idle_ = true;
    board_.ClearBoard();
    effects.emplace_back(Repaint{Playfield});
    Paused_ = false;
    SwitchTimer(false, effects);
    Enable(TItem::Pause, false, effects);
    Enable(TItem::Stop, false, effects);
    return effects;
}

Effects TBrickGame::Tick() {
    Effects effects;
    // Set at every step: a new level's wait begins after the next step.
    TimerIntervalMs_ = board_.IntervalMs();
    effects.emplace_back(SetTimerInterval{TimerIntervalMs_});
    const TTickResult result = board_.Tick();
    RepaintChange(effects);
    if (result != TTickResult::trGameOver) {
        return effects;
    }
    SwitchTimer(false, effects);
    Enable(TItem::Stop, false, effects);
    Enable(TItem::Pause, false, effects);
    // The game is not idle yet: the well stays full while the message shows.
    effects.emplace_back(ShowGameOver{board_.Score(), board_.AreaText(), board_.LevelText()});
    return effects;
}

Effects TBrickGame::GameOverClosed() {
    board_.ClearBoard();
    Idle_ = true;
    return {Repaint{WholeClient}};
}

Effects TBrickGame::MoveLeft() { return Moved(&TBrickBoard::MoveLeft); }
Effects TBrickGame::MoveRight() { return Moved(&TBrickBoard::MoveRight); }
Effects TBrickGame::Rotate() { return Moved(&TBrickBoard::Rotate); }
Effects TBrickGame::StepDown() { return Moved(&TBrickBoard::StepDown); }

Effects TBrickGame::Moved(void (TBrickBoard::*move)()) {
    (board_.*move)();
    Effects effects;
    RepaintChange(effects);
    return effects;
}

Effects TBrickGame::SetSize(std::int32_t index) {
    board_.SetSize(index);
    return {Repaint{WholeClient}};
}

Effects TBrickGame::SetLevel(std::int32_t level) {
    board_.SetLevel(level);
    return {Repaint{WholeClient}};
}

Effects TBrickGame::ToggleGrid() {
    ShowGrid_ = !ShowGrid_;
    return {CheckItem{TItem::Grid, ShowGrid_}, Repaint{WholeClient}};
}

Effects TBrickGame::ToggleMusic() {
    MusicOn_ = !MusicOn_;
    if (MusicOn_) {
        return {CheckItem{TItem::Sound, true}, OpenMusic{}};
    }
    return {CheckItem{TItem::Sound, false}, CloseMusic{}};
}

Effects TBrickGame::Close() { return {CloseMusic{}}; }

void TBrickGame::RepaintChange(Effects& effects) const {
    const TBrickChange& change = board_.LastChange();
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

void TBrickGame::RepaintCells(const TBrickCells& cells, Effects& effects) const {
    const std::int32_t size = board_.CellSize();
    for (const TCell& cell : cells) {
        // Five pixels wider than the cell on the right.
        effects.emplace_back(
            Repaint{{WellLeft + cell.Col * size, WellTop + cell.Row * size,
                     15 + (cell.Col + 1) * size, WellTop + (cell.Row + 1) * size}});
    }
}

void TBrickGame::Enable(TItem item, bool enabled, Effects& effects) {
    if (item == TItem::Pause) {
        PauseEnabled_ = enabled;
    } else if (item == TItem::Stop) {
        StopEnabled_ = enabled;
    }
    effects.emplace_back(EnableItem{item, enabled});
}

void TBrickGame::SwitchTimer(bool on, Effects& effects) {
    TimerOn_ = on;
    effects.emplace_back(RunTimer{on});
}

} // namespace blocks
