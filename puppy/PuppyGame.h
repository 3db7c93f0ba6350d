#pragma once

// The catch-the-puppy game's rules apart from its window. Each verb returns what the window
// has to do, in order; the model never calls the window.

#include "core/Effects.h"
#include "core/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace puppy {

inline constexpr int HoleCount = 5;

// Top-left corners of the holes' pictures, in client pixels.
inline constexpr std::array<core::Point, HoleCount> HolePos{
    {{10, 10}, {200, 10}, {100, 100}, {10, 200}, {200, 200}}};

// Size of the "Live" and "Dead" pictures.
inline constexpr core::Size PictureSize{32, 32};

// Names of the program's cursors: the mallet and the striking mallet.
inline constexpr std::string_view MalletCursor = "mallet";
inline constexpr std::string_view MalletDownCursor = "mallet-down";

inline constexpr const char* StrikeSoundFile = "DAT/BeepWAV.wav";

struct Level {
    std::int32_t GameTicks;
    std::int32_t StayTicks;
    std::int32_t SpawnRange;
};

// Levels 1 to 3, in the order of the level menu's items.
inline constexpr std::array<Level, 3> Levels{{{150, 10, 20}, {200, 8, 15}, {300, 3, 9}}};
inline constexpr int LevelCount = static_cast<int>(Levels.size());

struct Hole {
    // 0: empty. Otherwise the picture goes away at the first tick whose count is greater.
    std::int32_t Expiry = 0;
    bool Struck = false;
    bool operator==(const Hole&) const = default;
};

// The five value labels' texts.
struct ScoreTexts {
    std::string TimeLeft;
    std::string Escaped;
    std::string Caught;
    std::string Misses;
    std::string Score;
    bool operator==(const ScoreTexts&) const = default;
};

enum class Picture { Live, Dead };
// The buttons whose state the game sets: "开始", "设置" and "结束".
enum class Control { NewGame, Options, Stop };
inline constexpr int ControlCount = 3;

// Effects for the window to carry out.
struct DrawPicture {
    Picture Which;
    core::Point At;
    bool operator==(const DrawPicture&) const = default;
};
// Fill with the window's background colour.
struct ClearRect {
    core::Rect Area;
    bool operator==(const ClearRect&) const = default;
};
struct ShowScore {
    ScoreTexts Texts;
    bool operator==(const ShowScore&) const = default;
};
// The tick timer runs or stops.
struct RunTimer {
    bool Running;
    bool operator==(const RunTimer&) const = default;
};
struct EnableControl {
    Control Which;
    bool Enabled;
    bool operator==(const EnableControl&) const = default;
};
struct SetPauseCaption {
    std::string Caption;
    bool operator==(const SetPauseCaption&) const = default;
};
// The game-over picture and text together.
struct ShowGameOverMarks {
    bool Visible;
    bool operator==(const ShowGameOverMarks&) const = default;
};
// StrikeSoundFile, played asynchronously.
struct PlayStrikeSound {
    bool operator==(const PlayStrikeSound&) const = default;
};
// The application-wide cursor: MalletCursor or MalletDownCursor.
struct SetCursor {
    std::string_view Name;
    bool operator==(const SetCursor&) const = default;
};
// The level menu's check mark on this level's item alone.
struct MarkLevel {
    int Level;
    bool operator==(const MarkLevel&) const = default;
};

using Effects =
    core::EffectList<DrawPicture, ClearRect, ShowScore, RunTimer, EnableControl, SetPauseCaption,
                     ShowGameOverMarks, PlayStrikeSound, SetCursor, MarkLevel>;

class PuppyGame {
  public:
    std::int32_t Score = 0; // may fall below zero
    std::int32_t StayTicks = 0;
    std::int32_t SpawnRange = 0;
    std::int32_t GameTicks = 0;
    std::int32_t Caught = 0;
    std::int32_t Misses = 0;
    std::int32_t Escaped = 0;
    bool GameOver = false; // true while no game runs
    bool Paused = false;
    std::array<Hole, HoleCount> Holes{};
    std::int32_t Ticks = 0; // since the start of the current game

    // The values the window is made with: no game, level 1, the mallet cursor.
    Effects Prepare();
    // Start a game; ignored while "开始" is disabled.
    Effects Start();
    // One tick; randomValue is the generator's next non-negative 31-bit value. Ignored while
    // the timer is stopped.
    Effects Tick(std::int32_t randomValue);
    // A press of any button at client point (X, Y) of the field.
    Effects Strike(std::int32_t X, std::int32_t Y);
    // A release on the field.
    Effects LiftMallet();
    // End the game; ignored while "结束" is disabled.
    Effects Stop();
    // Pause or resume; also the application's minimise and restore events.
    Effects Pause();
    // Space starts a game when "开始" is enabled and otherwise pauses or resumes.
    Effects TypeCharacter(char16_t key);
    // Level 1 to 3; ignored while "设置" is disabled.
    Effects SetLevel(int level);

    ScoreTexts WriteScore() const;

    // What the window shows of the controls the model drives.
    bool TimerRunning() const { return timerRunning_; }
    bool Enabled(Control control) const { return enabled_[static_cast<std::size_t>(control)]; }
    const std::string& PauseCaption() const { return pauseCaption_; }
    bool GameOverMarksShown() const { return gameOverMarksShown_; }
    int ChosenLevel() const { return level_; }

  private:
    void EndGame(Effects& effects);
    void ClearHole(int hole, Effects& effects) const;
    void SetTimerRunning(bool running, Effects& effects);
    void Enable(Control control, bool enabled, Effects& effects);

    // As the window is made: every button enabled, timer stopped, marks hidden, level 1.
    bool timerRunning_ = false;
    std::array<bool, ControlCount> enabled_{true, true, true};
    std::string pauseCaption_ = "暂停";
    bool gameOverMarksShown_ = false;
    int level_ = 1;
};

} // namespace puppy
