#pragma once

// The arbiter rescue game's state apart from any window: positions, steps, bounces, the
// needle hit and the fall, the timer and the pointer. The window keeps the two off-screen
// surfaces (background and scene); each operation returns what the window has to do, in
// order: which boxes of the scene to erase, where to draw the two sprites, which boxes of
// the scene to copy to the window, the timer, the pointer, the sound and the question.

#include "core/Effects.h"
#include "core/Geometry.h"

#include <cstdint>
#include <optional>

namespace rescue {

// Effects for the window to carry out.

// Stretch the background over Client, copy it into the scene, draw the arbiter (if the scene
// has it) and then the needle there, and show the whole scene.
struct BuildScene {
    core::Rect Client;
    std::optional<core::Point> Arbiter;
    core::Point Needle;
    bool operator==(const BuildScene&) const = default;
};
// Copy these boxes of the background over the scene, the needle's first.
struct EraseBoxes {
    core::Rect Needle;
    core::Rect Arbiter;
    bool operator==(const EraseBoxes&) const = default;
};
// Draw the arbiter and then the needle into the scene.
struct DrawSprites {
    core::Point Arbiter;
    core::Point Needle;
    bool operator==(const DrawSprites&) const = default;
};
// Copy these boxes of the scene to the window, the arbiter's first.
struct RefreshBoxes {
    core::Rect Arbiter;
    core::Rect Needle;
    bool operator==(const RefreshBoxes&) const = default;
};
struct RunTimer {
    bool Running = false;
    bool operator==(const RunTimer&) const = default;
};
// Hidden lowers the pointer's display count over the window. Shown raises it again and
// gives the window the arrow for good: from the first fall on the window's own pointer is
// the arrow, also while the count keeps it hidden.
struct HidePointer {
    bool Hidden = false;
    bool operator==(const HidePointer&) const = default;
};
// The opening sound, which is also the hit sound.
struct PlaySound {
    bool operator==(const PlaySound&) const = default;
};
// Ask Retry or Cancel and pass the answer to AnswerLostAttempt.
struct AskAfterFall {
    bool operator==(const AskAfterFall&) const = default;
};
// Release the pictures and surfaces and close the window.
struct CloseGame {
    bool operator==(const CloseGame&) const = default;
};

using Effects = core::EffectList<BuildScene, EraseBoxes, DrawSprites, RefreshBoxes, RunTimer,
                                 HidePointer, PlaySound, AskAfterFall, CloseGame>;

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
    core::Rect ClientBox;
    core::Rect ArbiterBox;
    core::Rect OldArbiterBox;
    core::Rect NeedleBox;
    core::Rect OldNeedleBox;

    // The window opens, after the story: a new attempt at 0, 0 with the pointer hidden, the
    // timer running and the opening sound.
    Effects Open();

    // The window became active and maximised to width by height: the scene, built anew.
    // Runs again on every activation; the scene shows the arbiter where it is, as the next
    // tick erases it, and none while the question after a fall is open.
    Effects Activate(std::int32_t width, std::int32_t height, core::Size arbiter,
                     core::Size needle);
    bool Activated() const { return activated_; }

    // The pointer moved across the window to x: the needle follows it at the next tick,
    // its centre kept within the window.
    void SteerNeedle(std::int32_t x);

    // One timer tick: erase both sprites, then either the hit sound if any, the sprites'
    // new places and the boxes to refresh; or, when the arbiter fell, the timer stopped,
    // the pointer shown and the question. Nothing before the first activation, while the
    // question is open or after the game ended.
    Effects Tick();
    // The answer to the question after a fall. Retry hides the pointer again, restarts the
    // timer, puts the arbiter back at 0, 0 and finishes the tick; Cancel ends the game.
    Effects AnswerLostAttempt(LostAnswer answer);
    bool AwaitingAnswer() const { return awaitingAnswer_; }
    bool Over() const { return over_; }

  private:
    // Steps from the hit test on, which a Retry also runs.
    void FinishTick(Effects& effects);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    core::Size arbiter_;
    core::Size needle_;
    bool activated_ = false;
    bool awaitingAnswer_ = false;
    bool over_ = false;
};

} // namespace rescue
