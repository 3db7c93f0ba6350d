#include "rescue/RescueGame.h"

namespace rescue {

namespace {

constexpr std::int32_t Step = 5;
// The arbiter counts as at an edge 16 pixels before its corner reaches it.
constexpr std::int32_t EdgeMargin = 16;
constexpr std::int32_t NeedleLift = 50;
// The first erase of the needle clears a generous area around its start.
constexpr std::int32_t StartNeedleReach = 105;
// Deeper than one step, so a falling arbiter cannot pass the needle's top unhit.
constexpr std::int32_t HitBand = 5;

} // namespace

Effects RescueGame::Open() {
    ArbiterX = 0;
    ArbiterY = 0;
    GameLost = false;
    return {HidePointer{true}, RunTimer{true}, PlaySound{}};
}

Effects RescueGame::Activate(std::int32_t width, std::int32_t height, core::Size arbiter,
                             core::Size needle) {
    width_ = width;
    height_ = height;
    arbiter_ = arbiter;
    needle_ = needle;
    ClientBox = {0, 0, width, height};
    ArbiterBox = {0, 0, arbiter.Width, arbiter.Height};
    NeedleX = width / 2;
    NeedleY = height - NeedleLift;
    NeedleBox = {NeedleX - StartNeedleReach, NeedleY, NeedleX + StartNeedleReach,
                 NeedleY + StartNeedleReach};
    activated_ = true;
    // Drawn anywhere else, the arbiter would stay in the scene: the next tick erases it where
    // it is, and after a fall it is off the scene until Retry draws it.
    std::optional<core::Point> arbiterShown;
    if (!awaitingAnswer_)
        arbiterShown = core::Point{ArbiterX, ArbiterY};
    return {BuildScene{ClientBox, arbiterShown, {NeedleX, NeedleY}}};
}

void RescueGame::SteerNeedle(std::int32_t x) {
    const std::int32_t half = needle_.Width / 2;
    MouseX = x;
    if (MouseX < half)
        MouseX = half;
    if (width_ - half < MouseX)
        MouseX = width_ - half;
}

Effects RescueGame::Tick() {
    if (!activated_ || awaitingAnswer_ || over_)
        return {};

    OldArbiterBox = ArbiterBox;
    ArbiterBox = {ArbiterX, ArbiterY, ArbiterX + arbiter_.Width, ArbiterY + arbiter_.Height};

    const core::Rect eraseNeedle = NeedleBox;
    OldNeedleBox = NeedleBox;
    NeedleX = MouseX - needle_.Width / 2;
    NeedleBox = {NeedleX, NeedleY, NeedleX + needle_.Width, NeedleY + needle_.Height};

    if (OldArbiterBox.Left < ArbiterBox.Left)
        OldArbiterBox.Right = ArbiterBox.Right;
    else
        OldArbiterBox.Left = ArbiterBox.Left;
    if (OldArbiterBox.Top < ArbiterBox.Top)
        OldArbiterBox.Bottom = ArbiterBox.Bottom;
    else
        OldArbiterBox.Top = ArbiterBox.Top;

    Effects effects{EraseBoxes{eraseNeedle, ArbiterBox}};

    if (ArbiterY <= 0)
        StepY = Step;
    if (ArbiterY >= height_ - EdgeMargin) {
        // Both sprites are already off the scene while the question is open.
        GameLost = true;
        awaitingAnswer_ = true;
        effects.insert(effects.end(), {RunTimer{false}, HidePointer{false}, AskAfterFall{}});
        return effects;
    }
    FinishTick(effects);
    return effects;
}

Effects RescueGame::AnswerLostAttempt(LostAnswer answer) {
    if (!awaitingAnswer_)
        return {};
    awaitingAnswer_ = false;
    if (answer != LostAnswer::Retry) {
        over_ = true;
        return {CloseGame{}};
    }
    ArbiterX = 0;
    ArbiterY = 0;
    // The pointer and the timer come back before the finished tick draws.
    Effects effects{HidePointer{true}, RunTimer{true}};
    FinishTick(effects);
    return effects;
}

void RescueGame::FinishTick(Effects& effects) {
    // The hit test uses the box where the arbiter is drawn now, before this tick's move.
    const std::int32_t arbiterFoot = ArbiterBox.Bottom - EdgeMargin;
    if (NeedleBox.Top <= arbiterFoot && arbiterFoot <= NeedleBox.Top + HitBand &&
        ArbiterBox.Right >= NeedleBox.Left && ArbiterBox.Left <= NeedleBox.Right) {
        StepY = -Step;
        effects.push_back(PlaySound{});
    }

    if (ArbiterX <= 0)
        StepX = Step;
    if (ArbiterX >= width_ - EdgeMargin)
        StepX = -Step;
    ArbiterX += StepX;
    ArbiterY += StepY;

    if (OldNeedleBox.Left < NeedleBox.Left)
        OldNeedleBox.Right = NeedleBox.Right;
    else
        OldNeedleBox.Left = NeedleBox.Left;

    effects.push_back(DrawSprites{{ArbiterX, ArbiterY}, {NeedleX, NeedleY}});
    effects.push_back(RefreshBoxes{OldArbiterBox, OldNeedleBox});
}

} // namespace rescue
