#pragma once

// The catch-the-puppy game's rules apart from its window. Each operation is named after the
// window handler that runs it and returns what the window has to do, in order; the model
// never calls the window.

#include "core/Effects.h"

#include <array>
#include <cstdint>
#include <string>

namespace puppy {

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

inline constexpr int HoleCount = 5;

// Top-left corners of the holes' pictures, in client pixels.
inline constexpr std::array<Point, HoleCount> HolePos{
    {{10, 10}, {200, 10}, {100, 100}, {10, 200}, {200, 200}}};

// Size of the "Live" and "Dead" pictures.
inline constexpr std::int32_t PictureWidth = 32;
inline constexpr std::int32_t PictureHeight = 32;

// Custom cursor indexes of the mallet and the striking mallet.
inline constexpr int crMalet = 5;
inline constexpr int crMaletDown = 6;

inline constexpr const char* StrikeSoundFile = "DAT\\BeepWAV.wav";
inline constexpr unsigned StrikeSoundFlags = 0x20001; // SND_FILENAME | SND_ASYNC

struct Level {
    std::int32_t GameTicks;
    std::int32_t StayTicks;
    std::int32_t SpawnRange;
};

// Levels 1 to 3, chosen by the menu items N1 to N3.
inline constexpr std::array<Level, 3> Levels{{{150, 10, 20}, {200, 8, 15}, {300, 3, 9}}};

struct Hole {
    // 0: empty. Otherwise the picture goes away at the first tick whose count is greater.
    std::int32_t Expiry = 0;
    bool Struck = false;
    bool operator==(const Hole&) const = default;
};

// The five value labels' texts.
struct ScoreTexts {
    std::string TimeLabel;
    std::string EscapedLabel;
    std::string HitsLabel;
    std::string MissLabel;
    std::string ScoreLabel;
    bool operator==(const ScoreTexts&) const = default;
};

enum class Picture { Live, Dead };
enum class Button { New1, Options1, Stop1 };

// Effects for the window to carry out.
struct DrawPicture {
    Picture picture;
    Point at;
    bool operator==(const DrawPicture&) const = default;
};
// Fill with the window's background colour.
struct ClearRect {
    Point at;
    std::int32_t width;
    std::int32_t height;
    bool operator==(const ClearRect&) const = default;
};
struct WriteLabels {
    ScoreTexts texts;
    bool operator==(const WriteLabels&) const = default;
};
struct SetTimer {
    bool enabled;
    bool operator==(const SetTimer&) const = default;
};
struct EnableButton {
    Button button;
    bool enabled;
    bool operator==(const EnableButton&) const = default;
};
struct SetPauseCaption {
    std::string caption;
    bool operator==(const SetPauseCaption&) const = default;
};
// GameOverImage and w1 together.
struct ShowGameOverMarks {
    bool visible;
    bool operator==(const ShowGameOverMarks&) const = default;
};
// StrikeSoundFile with StrikeSoundFlags.
struct PlayStrikeSound {
    bool operator==(const PlayStrikeSound&) const = default;
};
// The application-wide cursor: crMalet or crMaletDown.
struct SetCursor {
    int cursor;
    bool operator==(const SetCursor&) const = default;
};
// Tick item N<level> and untick the other two.
struct TickLevelItem {
    int level;
    bool operator==(const TickLevelItem&) const = default;
};

using Effects =
    core::EffectList<DrawPicture, ClearRect, WriteLabels, SetTimer, EnableButton, SetPauseCaption,
                     ShowGameOverMarks, PlayStrikeSound, SetCursor, TickLevelItem>;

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
    Effects FormCreate();
    // Start a game; ignored while "开始" is disabled.
    Effects New1Click();
    // One tick; randomValue is the generator's next non-negative 31-bit value. Ignored while
    // the timer is stopped.
    Effects Timer1Timer(std::int32_t randomValue);
    // A press of any button at client point (X, Y) of the field.
    Effects FormMouseDown(std::int32_t X, std::int32_t Y);
    // A release on the field.
    Effects FormMouseUp();
    // End the game; ignored while "结束" is disabled.
    Effects Stop1Click();
    // Pause or resume; also the application's minimise and restore events.
    Effects Pause1Click();
    // Space starts a game when "开始" is enabled and otherwise pauses or resumes.
    Effects FormKeyPress(char16_t key);
    // Level items; ignored while "设置" is disabled.
    Effects N1Click();
    Effects N2Click();
    Effects N3Click();

    ScoreTexts WriteScore() const;

    // What the window shows of the controls the model drives.
    bool Timer1Enabled() const { return Timer1Enabled_; }
    bool New1Enabled() const { return New1Enabled_; }
    bool Options1Enabled() const { return Options1Enabled_; }
    bool Stop1Enabled() const { return Stop1Enabled_; }
    const std::string& Pause1Caption() const { return Pause1Caption_; }
    bool GameOverMarksShown() const { return GameOverMarksShown_; }
    int LevelItem() const { return LevelItem_; }

  private:
    Effects SetLevel(int level);
    void Stop(Effects& effects);
    void ClearHole(int hole, Effects& effects) const;
    void RunTimer(bool enabled, Effects& effects);
    void Enable(Button button, bool enabled, Effects& effects);

    // As the window is made: every button enabled, timer stopped, marks hidden, N1 ticked.
    bool Timer1Enabled_ = false;
    bool New1Enabled_ = true;
    bool Options1Enabled_ = true;
    bool Stop1Enabled_ = true;
    std::string Pause1Caption_ = "暂停";
    bool GameOverMarksShown_ = false;
    int LevelItem_ = 1;
};

} // namespace puppy
