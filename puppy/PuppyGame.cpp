#include "puppy/PuppyGame.h"

namespace puppy {

Effects PuppyGame::FormCreate() {
    GameOver = true;
    Paused = false;
    const Level& first = Levels[0];
    StayTicks = first.StayTicks;
    SpawnRange = first.SpawnRange;
    GameTicks = first.GameTicks;
    return {SetCursor{crMalet}};
}

Effects PuppyGame::New1Click() {
    Effects effects;
    if (!New1Enabled_) {
        return effects;
    }
    RunTimer(true, effects);
    Ticks = 0;
    Score = 0;
    Caught = 0;
    Misses = 0;
    Escaped = 0;
    GameOverMarksShown_ = false;
    effects.emplace_back(ShowGameOverMarks{false});
    GameOver = false;
    Holes.fill(Hole{});
    Enable(Button::New1, false, effects);
    Enable(Button::Options1, false, effects);
    Enable(Button::Stop1, true, effects);
    return effects;
}

Effects PuppyGame::Timer1Timer(std::int32_t randomValue) {
    Effects effects;
    if (!Timer1Enabled_) {
        return effects;
    }
    ++Ticks;

    // A negative value is no generator's and picks no hole.
    const std::int32_t r = randomValue >= 0 && SpawnRange > 0 ? randomValue % SpawnRange : -1;
    if (r >= 0 && r < HoleCount && Holes[r].Expiry == 0) {
        Holes[r].Expiry = Ticks + StayTicks;
        Holes[r].Struck = false;
        effects.emplace_back(DrawPicture{Picture::Live, HolePos[r]});
    }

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

    effects.emplace_back(WriteLabels{WriteScore()});
    if (Ticks >= GameTicks) {
        Stop(effects);
    }
    return effects;
}

Effects PuppyGame::FormMouseDown(std::int32_t X, std::int32_t Y) {
    Effects effects{SetCursor{crMaletDown}, PlayStrikeSound{}};
    if (GameOver || Paused) {
        return effects;
    }
    bool hit = false;
    for (int i = 0; i < HoleCount; ++i) {
        Hole& hole = Holes[i];
        const Point& at = HolePos[i];
        if (!hole.Struck && hole.Expiry != 0 && at.X < X && X < at.X + PictureWidth && at.Y < Y &&
            Y < at.Y + PictureHeight) {
            Score += 5;
            hole.Struck = true;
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
    effects.emplace_back(WriteLabels{WriteScore()});
    return effects;
}

Effects PuppyGame::FormMouseUp() { return {SetCursor{crMalet}}; }

Effects PuppyGame::Stop1Click() {
    Effects effects;
    if (Stop1Enabled_) {
        Stop(effects);
    }
    return effects;
}

Effects PuppyGame::Pause1Click() {
    Effects effects;
    if (GameOver) {
        return effects;
    }
    Paused = !Paused;
    Pause1Caption_ = Paused ? "继续" : "暂停";
    effects.emplace_back(SetPauseCaption{Pause1Caption_});
    Enable(Button::Stop1, !Paused, effects);
    RunTimer(!Paused, effects);
    return effects;
}

Effects PuppyGame::FormKeyPress(char16_t key) {
    if (key != u' ') {
        return {};
    }
    // Pause1 is never disabled.
    return New1Enabled_ ? New1Click() : Pause1Click();
}

Effects PuppyGame::N1Click() { return SetLevel(1); }
Effects PuppyGame::N2Click() { return SetLevel(2); }
Effects PuppyGame::N3Click() { return SetLevel(3); }

ScoreTexts PuppyGame::WriteScore() const {
    return {std::to_string(GameTicks - Ticks), std::to_string(Escaped), std::to_string(Caught),
            std::to_string(Misses), std::to_string(Score)};
}

Effects PuppyGame::SetLevel(int level) {
    // The menu only opens from "设置", which is disabled while a game runs or is paused: a
    // level never changes in the middle of a game.
    if (!Options1Enabled_) {
        return {};
    }
    const Level& chosen = Levels[static_cast<std::size_t>(level - 1)];
    LevelItem_ = level;
    GameTicks = chosen.GameTicks;
    StayTicks = chosen.StayTicks;
    SpawnRange = chosen.SpawnRange;
    return {TickLevelItem{level}};
}

void PuppyGame::Stop(Effects& effects) {
    RunTimer(false, effects);
    GameOverMarksShown_ = true;
    effects.emplace_back(ShowGameOverMarks{true});
    GameOver = true;
    Ticks = GameTicks;
    Enable(Button::New1, true, effects);
    Enable(Button::Options1, true, effects);
    Enable(Button::Stop1, false, effects);
    for (int i = 0; i < HoleCount; ++i) {
        if (Holes[i].Expiry != 0) {
            ClearHole(i, effects);
        }
    }
}

void PuppyGame::ClearHole(int hole, Effects& effects) const {
    effects.emplace_back(ClearRect{HolePos[hole], PictureWidth, PictureHeight});
}

void PuppyGame::RunTimer(bool enabled, Effects& effects) {
    Timer1Enabled_ = enabled;
    effects.emplace_back(SetTimer{enabled});
}

void PuppyGame::Enable(Button button, bool enabled, Effects& effects) {
    switch (button) {
    case Button::New1:
        New1Enabled_ = enabled;
        break;
    case Button::Options1:
        Options1Enabled_ = enabled;
        break;
    case Button::Stop1:
        Stop1Enabled_ = enabled;
        break;
    }
    effects.emplace_back(EnableButton{button, enabled});
}

} // namespace puppy
