/*
 * Runs the catch-the-puppy rules. Each verb changes the public counters and the hole array, and
 * returns the effects the window must carry out, in order. Start resets a game and starts the
 * timer. Each Tick may put a puppy in one hole and removes those past their expiry. Strike scores
 * hits and misses. EndGame is reached from Tick at the time limit or from Stop; it stops the timer
 * and clears each occupied hole. The enabled_ array tracks the buttons' states and gates Start,
 * Stop and SetLevel, so those verbs do nothing while the matching button is disabled.
 */
#include "puppy/PuppyGame.h"

namespace puppy {

// Leaves enabled_ and level_ at their initial values (every control enabled, level 1), so the
// window's own initial state must match them.
Effects PuppyGame::Prepare() {
    GameOver = true;
    Paused = false;
    const Level& first = Levels[0];
    StayTicks = first.StayTicks;
    SpawnRange = first.SpawnRange;
    GameTicks = first.GameTicks;
    return {SetCursor{MalletCursor}};
}

Effects PuppyGame::Start() {
    Effects effects;
    if (!Enabled(Control::NewGame)) {
        return effects;
    }
    // The timer effect is emitted first, so the window runs the timer before it sees the button
    // changes.
    SetTimerRunning(true, effects);
    Ticks = 0;
    Score = 0;
    Caught = 0;
    Misses = 0;
    Escaped = 0;
    gameOverMarksShown_ = false;
    effects.emplace_back(ShowGameOverMarks{false});
    GameOver = false;
    // Emits no ClearRect here, because EndGame already cleared every hole that held a picture.
    Holes.fill(Hole{});
    Enable(Control::NewGame, false, effects);
    Enable(Control::Options, false, effects);
    Enable(Control::Stop, true, effects);
    return effects;
}

Effects PuppyGame::Tick(std::int32_t randomValue) {
    Effects effects;
    if (!timerRunning_) {
        return effects;
    }
    ++Ticks;

    // A negative value is no generator's and picks no hole.
    const std::int32_t r = randomValue >= 0 && SpawnRange > 0 ? randomValue % SpawnRange : -1;
    // Spawns only into an empty hole. With SpawnRange 20 (level 1), only remainders 0 to 4 pick
    // one of the five holes. So 43 gives 3, which fills hole 3 if it is empty, while 47 gives 7
    // and spawns nothing. A puppy spawned at tick 12 with StayTicks 10 gets Expiry 22 and goes at
    // tick 23.
    if (r >= 0 && r < HoleCount && Holes[r].Expiry == 0) {
        Holes[r].Expiry = Ticks + StayTicks;
        Holes[r].Struck = false;
        effects.emplace_back(DrawPicture{Picture::Live, HolePos[r]});
    }

    // Runs after the spawn, so a puppy spawned on this tick cannot expire on it. A struck puppy
    // costs nothing when its picture goes; an unstruck one costs 1 point and counts as escaped.
    for (int i = 0; i < HoleCount; ++i) {
        Hole& hole = Holes[i];
        if (hole.Expiry != 0 && Ticks > hole.Expiry) {
            hole.Expiry = 0;
            if (!hole.Struck) {
                --Score;
                ++Escaped;
            }
            ClearHole(i, effects);
        }
    }

    effects.emplace_back(ShowScore{WriteScore()});
    // At level 1 the game ends on the 150th tick.
    if (Ticks >= GameTicks) {
        EndGame(effects);
    }
    return effects;
}

Effects PuppyGame::Strike(std::int32_t X, std::int32_t Y) {
    // The cursor and sound effects come even when the strike is ignored.
    Effects effects{SetCursor{MalletDownCursor}, PlayStrikeSound{}};
    if (GameOver || Paused) {
        return effects;
    }
    bool hit = false;
    for (int i = 0; i < HoleCount; ++i) {
        Hole& hole = Holes[i];
        const core::Point& at = HolePos[i];
        // The bounds are strict, so for hole 0 at (10, 10) only X and Y from 11 to 41 hit.
        if (!hole.Struck && hole.Expiry != 0 && at.X < X && X < at.X + PictureSize.Width &&
            at.Y < Y && Y < at.Y + PictureSize.Height) {
            Score += 5;
            hole.Struck = true;
            // The dead picture stays until twice StayTicks after the strike.
            hole.Expiry = Ticks + 2 * StayTicks;
            ++Caught;
            effects.emplace_back(DrawPicture{Picture::Dead, at});
            hit = true;
        }
    }
    if (!hit) {
        Score -= 2;
        ++Misses;
    }
    effects.emplace_back(ShowScore{WriteScore()});
    return effects;
}

Effects PuppyGame::LiftMallet() { return {SetCursor{MalletCursor}}; }

Effects PuppyGame::Stop() {
    Effects effects;
    if (Enabled(Control::Stop)) {
        EndGame(effects);
    }
    return effects;
}

Effects PuppyGame::Pause() {
    Effects effects;
    if (GameOver) {
        return effects;
    }
    // While paused, Stop is disabled and the timer is stopped; resuming turns both back on.
    Paused = !Paused;
    pauseCaption_ = Paused ? "继续" : "暂停";
    effects.emplace_back(SetPauseCaption{pauseCaption_});
    Enable(Control::Stop, !Paused, effects);
    SetTimerRunning(!Paused, effects);
    return effects;
}

Effects PuppyGame::TypeCharacter(char16_t key) {
    if (key != u' ') {
        return {};
    }
    // The pause button is never disabled.
    return Enabled(Control::NewGame) ? Start() : Pause();
}

Effects PuppyGame::SetLevel(int level) {
    // The menu only opens from "设置", which is disabled while a game runs or is paused: a
    // level never changes in the middle of a game.
    if (!Enabled(Control::Options) || level < 1 || level > LevelCount) {
        return {};
    }
    // Level 2 reads Levels[1], which is {200, 8, 15}.
    const Level& chosen = Levels[static_cast<std::size_t>(level - 1)];
    level_ = level;
    GameTicks = chosen.GameTicks;
    StayTicks = chosen.StayTicks;
    SpawnRange = chosen.SpawnRange;
    return {MarkLevel{level}};
}

ScoreTexts PuppyGame::WriteScore() const {
    return {std::to_string(GameTicks - Ticks), std::to_string(Escaped), std::to_string(Caught),
            std::to_string(Misses), std::to_string(Score)};
}

void PuppyGame::EndGame(Effects& effects) {
    SetTimerRunning(false, effects);
    gameOverMarksShown_ = true;
    effects.emplace_back(ShowGameOverMarks{true});
    GameOver = true;
    // Setting Ticks to GameTicks makes WriteScore's time left read 0.
    Ticks = GameTicks;
    Enable(Control::NewGame, true, effects);
    Enable(Control::Options, true, effects);
    Enable(Control::Stop, false, effects);
    // Expiry is left as it is; Start's Holes.fill resets it.
    for (int i = 0; i < HoleCount; ++i) {
        if (Holes[i].Expiry != 0) {
            ClearHole(i, effects);
        }
    }
}

void PuppyGame::ClearHole(int hole, Effects& effects) const {
    const core::Point& at = HolePos[hole];
    // The rectangle's right and bottom edges are the corner plus the picture size, so hole 2 gives
    // {100, 100, 132, 132}.
    effects.emplace_back(
        ClearRect{{at.X, at.Y, at.X + PictureSize.Width, at.Y + PictureSize.Height}});
}

void PuppyGame::SetTimerRunning(bool running, Effects& effects) {
    // Records the state and emits the effect together, so the window and the model's getters stay
    // in step.
    timerRunning_ = running;
    effects.emplace_back(RunTimer{running});
}

void PuppyGame::Enable(Control control, bool enabled, Effects& effects) {
    // The flag is indexed by the Control value, so Options is slot 1.
    enabled_[static_cast<std::size_t>(control)] = enabled;
    effects.emplace_back(EnableControl{control, enabled});
}

} // namespace puppy
