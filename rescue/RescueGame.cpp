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

void RescueGame::Open() {
    ArbiterX = 0;
    ArbiterY = 0;
    GameLost = false;
}

SceneSprites RescueGame::Activate(std::int32_t width, std::int32_t height, SpriteSize arbiter,
                                  SpriteSize needle) {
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
    return {{0, 0}, {NeedleX, NeedleY}};
}

void RescueGame::MouseMove(std::int32_t x) {
    const std::int32_t half = needle_.Width / 2;
    MouseX = x;
    if (MouseX < half)
        MouseX = half;
    if (width_ - half < MouseX)
        MouseX = width_ - half;
}

TickReport RescueGame::Tick() {
    TickReport report;
    if (!activated_ || awaitingAnswer_ || over_)
        return report;

    OldArbiterBox = ArbiterBox;
    ArbiterBox = {ArbiterX, ArbiterY, ArbiterX + arbiter_.Width, ArbiterY + arbiter_.Height};

    report.Erase = true;
    report.EraseNeedle = NeedleBox;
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

    report.EraseArbiter = ArbiterBox;

    if (ArbiterY <= 0)
        StepY = Step;
    if (ArbiterY >= height_ - EdgeMargin) {
        GameLost = true;
        awaitingAnswer_ = true;
        report.Outcome = TickOutcome::AttemptLost;
        return report;
    }
    return FinishTick(report);
}

TickReport RescueGame::AnswerLostAttempt(LostAnswer answer) {
    TickReport report;
    if (!awaitingAnswer_)
        return report;
    awaitingAnswer_ = false;
    if (answer != LostAnswer::Retry) {
        over_ = true;
        report.Outcome = TickOutcome::GameOver;
        return report;
    }
    ArbiterX = 0;
    ArbiterY = 0;
    return FinishTick(report);
}

TickReport RescueGame::FinishTick(TickReport report) {
    // The hit test uses the box where the arbiter is drawn now, before this tick's move.
    const std::int32_t arbiterFoot = ArbiterBox.Bottom - EdgeMargin;
    if (NeedleBox.Top <= arbiterFoot && arbiterFoot <= NeedleBox.Top + HitBand &&
        ArbiterBox.Right >= NeedleBox.Left && ArbiterBox.Left <= NeedleBox.Right) {
        StepY = -Step;
        report.HitSound = true;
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

    report.Outcome = TickOutcome::Moved;
    report.Draw = {{ArbiterX, ArbiterY}, {NeedleX, NeedleY}};
    report.RefreshArbiter = OldArbiterBox;
    report.RefreshNeedle = OldNeedleBox;
    return report;
}

} // namespace rescue
