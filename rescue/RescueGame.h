#pragma once

// The arbiter rescue game's state apart from any window: positions, steps, bounces, the
// needle hit and the fall. The window keeps the two off-screen surfaces (background and
// scene); each operation reports which boxes of them to erase, where to draw the two
// sprites and which boxes of the scene to copy to the window.

#include <cstdint>

namespace rescue {

struct Box {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const Box&) const = default;
};

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

struct SpriteSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Where the two sprites go into the scene: the arbiter first, the needle over it.
struct SceneSprites {
    Point Arbiter;
    Point Needle;
};

enum class TickOutcome : std::uint8_t {
    // Nothing ran: not set up yet, a lost attempt still awaits its answer, or game over.
    None,
    // A whole tick: erase, draw the sprites, refresh the two boxes.
    Moved,
    // Erased, then the arbiter fell: stop the timer, show the pointer, ask Retry or Cancel
    // and pass the answer to AnswerLostAttempt.
    AttemptLost,
    // Cancel: release the pictures and surfaces and close the window.
    GameOver,
};

struct TickReport {
    TickOutcome Outcome = TickOutcome::None;
    // Copy these boxes of the background over the scene, needle's first.
    bool Erase = false;
    Box EraseNeedle;
    Box EraseArbiter;
    // Play the hit sound.
    bool HitSound = false;
    // With Moved: draw the sprites into the scene, then copy RefreshArbiter and then
    // RefreshNeedle of the scene to the window.
    SceneSprites Draw;
    Box RefreshArbiter;
    Box RefreshNeedle;
};

enum class LostAnswer : std::uint8_t { Retry, Cancel };

class RescueGame {
  public:
    std::int32_t ArbiterX = 0; // top-left of the arbiter sprite
    std::int32_t ArbiterY = 0;
    std::int32_t StepX = 0; // +5 or -5 once the first tick has run
    std::int32_t StepY = 0;
    std::int32_t NeedleX = 0; // top-left of the needle sprite
    std::int32_t NeedleY = 0;
    std::int32_t MouseX = 0;
    bool GameLost = false; // from the first lost attempt on: the pointer stays visible
    Box ClientBox;
    Box ArbiterBox;
    Box OldArbiterBox;
    Box NeedleBox;
    Box OldNeedleBox;

    // The window opens: a new attempt at 0, 0 (the window then hides the pointer, starts
    // the timer and plays the opening sound).
    void Open();

    // The window became active and maximised to width by height. Runs again on every
    // activation; ArbiterX and ArbiterY keep their values but the scene shows the arbiter
    // at 0, 0. The window stretches the background over ClientBox, draws the returned
    // sprites into the scene and copies the whole scene to the window.
    SceneSprites Activate(std::int32_t width, std::int32_t height, SpriteSize arbiter,
                          SpriteSize needle);
    bool Activated() const { return activated_; }

    // Keeps the needle's centre within the window.
    void MouseMove(std::int32_t x);

    // One timer tick.
    TickReport Tick();
    // The answer to the question after a fall. Retry puts the arbiter back at 0, 0 (the
    // window hides the pointer again and restarts the timer) and finishes the tick.
    TickReport AnswerLostAttempt(LostAnswer answer);
    bool AwaitingAnswer() const { return awaitingAnswer_; }
    bool Over() const { return over_; }

  private:
    // Steps from the hit test on, which a Retry also runs.
    TickReport FinishTick(TickReport report);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    SpriteSize arbiter_;
    SpriteSize needle_;
    bool activated_ = false;
    bool awaitingAnswer_ = false;
    bool over_ = false;
};

} // namespace rescue
