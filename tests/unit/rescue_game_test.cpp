#include "rescue/RescueGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace core {
// Readable failure messages for places.
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
} // namespace core

namespace {

using core::Point;
using core::Rect;
using rescue::Effects;
using rescue::LostAnswer;
using rescue::RescueGame;
using ::testing::PrintToString;

// The one effect of a kind a list may hold, if it holds it; a second one is a fault.
template <class Kind> std::optional<Kind> OnlyOne(const Effects& effects) {
    const std::vector<Kind> found = core::EffectsOf<Kind>(effects);
    EXPECT_LE(found.size(), 1u);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

enum class TickOutcome { None, Moved, AttemptLost, GameOver, Unknown };

// What a tick or an answer does, read from its effects.
struct TickReport {
    TickOutcome Outcome = TickOutcome::None;
    bool Erase = false;
    Rect EraseNeedle;
    Rect EraseArbiter;
    bool HitSound = false;
    rescue::DrawSprites Draw;
    Rect RefreshArbiter;
    Rect RefreshNeedle;
};

TickReport Read(const Effects& effects) {
    TickReport report;
    const auto erase = OnlyOne<rescue::EraseBoxes>(effects);
    const auto draw = OnlyOne<rescue::DrawSprites>(effects);
    const auto refresh = OnlyOne<rescue::RefreshBoxes>(effects);
    if (erase) {
        report.Erase = true;
        report.EraseNeedle = erase->Needle;
        report.EraseArbiter = erase->Arbiter;
    }
    report.HitSound = OnlyOne<rescue::PlaySound>(effects).has_value();
    if (draw)
        report.Draw = *draw;
    if (refresh) {
        report.RefreshArbiter = refresh->Arbiter;
        report.RefreshNeedle = refresh->Needle;
    }
    if (effects.empty())
        report.Outcome = TickOutcome::None;
    else if (OnlyOne<rescue::AskAfterFall>(effects))
        report.Outcome = TickOutcome::AttemptLost;
    else if (OnlyOne<rescue::CloseGame>(effects))
        report.Outcome = TickOutcome::GameOver;
    else if (draw && refresh)
        report.Outcome = TickOutcome::Moved;
    else
        report.Outcome = TickOutcome::Unknown;
    return report;
}

// Where Activate puts the two sprites in the scene it builds.
rescue::BuildScene SceneOf(const Effects& effects) {
    const auto scene = OnlyOne<rescue::BuildScene>(effects);
    EXPECT_TRUE(scene.has_value());
    EXPECT_EQ(effects.size(), 1u);
    return scene.value_or(rescue::BuildScene{});
}

// The kinds of a list in order, with the timer's and the pointer's values.
std::vector<std::string> KindsOf(const Effects& effects) {
    std::vector<std::string> kinds;
    for (const auto& effect : effects)
        kinds.push_back(std::visit(
            core::Overloaded{
                [](const rescue::BuildScene&) -> std::string { return "BuildScene"; },
                [](const rescue::EraseBoxes&) -> std::string { return "EraseBoxes"; },
                [](const rescue::DrawSprites&) -> std::string { return "DrawSprites"; },
                [](const rescue::RefreshBoxes&) -> std::string { return "RefreshBoxes"; },
                [](const rescue::RunTimer& e) -> std::string {
                    return e.Running ? "RunTimer on" : "RunTimer off";
                },
                [](const rescue::HidePointer& e) -> std::string {
                    return e.Hidden ? "HidePointer" : "ShowPointer";
                },
                [](const rescue::PlaySound&) -> std::string { return "PlaySound"; },
                [](const rescue::AskAfterFall&) -> std::string { return "AskAfterFall"; },
                [](const rescue::CloseGame&) -> std::string { return "CloseGame"; },
            },
            effect));
    return kinds;
}

// The window opened and maximised to 800 x 600 with 32 x 32 sprites; mouse never moved.
class RescueAt800x600 : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Open();
        game.Activate(800, 600, {32, 32}, {32, 32});
    }

    // Arbiter at x, y heading by the given steps, needle centred under mouseX.
    void Place(std::int32_t x, std::int32_t y, std::int32_t stepX, std::int32_t stepY,
               std::int32_t mouseX = 400) {
        game.ArbiterX = x;
        game.ArbiterY = y;
        game.StepX = stepX;
        game.StepY = stepY;
        game.SteerNeedle(mouseX);
    }

    RescueGame game;
};

TEST(RescueSetUp, ActivationPlacesTheNeedleAndTheFirstEraseBox) {
    RescueGame game;
    EXPECT_FALSE(game.Activated());
    game.Open();
    const rescue::BuildScene scene = SceneOf(game.Activate(800, 600, {32, 24}, {40, 20}));
    EXPECT_TRUE(game.Activated());
    EXPECT_EQ(game.ClientBox, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(game.ArbiterBox, (Rect{0, 0, 32, 24}));
    EXPECT_EQ(game.NeedleX, 400);
    EXPECT_EQ(game.NeedleY, 550);
    EXPECT_EQ(game.NeedleBox, (Rect{295, 550, 505, 655}));
    EXPECT_EQ(scene.Client, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(scene.Arbiter, (Point{0, 0}));
    EXPECT_EQ(scene.Needle, (Point{400, 550}));
    EXPECT_EQ(game.StepX, 0);
    EXPECT_EQ(game.StepY, 0);
    EXPECT_EQ(game.MouseX, 0);
    EXPECT_FALSE(game.GameLost);

    // Odd widths halve toward zero.
    game.Activate(1023, 767, {32, 32}, {32, 32});
    EXPECT_EQ(game.NeedleX, 511);
    EXPECT_EQ(game.NeedleY, 717);
}

TEST(RescueSetUp, NoTickRunsBeforeTheFirstActivation) {
    RescueGame game;
    game.Open();
    const TickReport report = Read(game.Tick());
    EXPECT_EQ(report.Outcome, TickOutcome::None);
    EXPECT_FALSE(report.Erase);
    EXPECT_FALSE(game.GameLost);
    EXPECT_EQ(game.ArbiterX, 0);
    EXPECT_EQ(game.StepY, 0);
}

TEST_F(RescueAt800x600, FirstTickSetsBothStepsAndMovesArbiterAndNeedle) {
    const TickReport report = Read(game.Tick());
    EXPECT_EQ(report.Outcome, TickOutcome::Moved);
    EXPECT_EQ(game.StepX, 5);
    EXPECT_EQ(game.StepY, 5);
    EXPECT_EQ(game.ArbiterX, 5);
    EXPECT_EQ(game.ArbiterY, 5);
    EXPECT_EQ(game.NeedleX, -16); // half off the left edge until the mouse moves
    EXPECT_EQ(game.NeedleBox, (Rect{-16, 550, 16, 582}));

    EXPECT_TRUE(report.Erase);
    EXPECT_EQ(report.EraseNeedle, (Rect{295, 550, 505, 655}));
    EXPECT_EQ(report.EraseArbiter, (Rect{0, 0, 32, 32}));
    EXPECT_FALSE(report.HitSound);
    EXPECT_EQ(report.Draw.Arbiter, (Point{5, 5}));
    EXPECT_EQ(report.Draw.Needle, (Point{-16, 550}));
    // The window shows the arbiter one tick behind the scene.
    EXPECT_EQ(report.RefreshArbiter, (Rect{0, 0, 32, 32}));
    EXPECT_EQ(report.RefreshNeedle, (Rect{-16, 550, 505, 655}));

    const TickReport second = Read(game.Tick());
    EXPECT_EQ(second.EraseArbiter, (Rect{5, 5, 37, 37}));
    EXPECT_EQ(second.EraseNeedle, (Rect{-16, 550, 16, 582}));
    EXPECT_EQ(second.RefreshArbiter, (Rect{0, 0, 37, 37}));
    EXPECT_EQ(second.RefreshNeedle, (Rect{-16, 550, 16, 582}));
    EXPECT_EQ(second.Draw.Arbiter, (Point{10, 10}));
}

TEST_F(RescueAt800x600, RefreshBoxesTakeInTheOldAndNewPlaces) {
    struct Case {
        std::int32_t stepX, stepY, mouseFrom, mouseTo;
        Rect arbiter, needle;
    };
    // Arbiter drawn at 200, 200 before the first of two ticks, at 200 + step after it.
    const std::vector<Case> cases = {
        {5, 5, 300, 310, {200, 200, 237, 237}, {284, 550, 326, 582}},
        {-5, -5, 300, 290, {195, 195, 232, 232}, {274, 550, 316, 582}},
        {5, -5, 300, 300, {200, 195, 237, 232}, {284, 550, 316, 582}},
        {-5, 5, 500, 100, {195, 200, 232, 237}, {84, 550, 516, 582}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.stepX) + "," + std::to_string(c.stepY) +
                     " mouse " + std::to_string(c.mouseFrom) + "->" + std::to_string(c.mouseTo));
        Place(200, 200, c.stepX, c.stepY, c.mouseFrom);
        game.Tick();
        game.SteerNeedle(c.mouseTo);
        const TickReport report = Read(game.Tick());
        EXPECT_EQ(report.RefreshArbiter, c.arbiter);
        EXPECT_EQ(report.RefreshNeedle, c.needle);
        EXPECT_EQ(report.EraseArbiter,
                  (Rect{200 + c.stepX, 200 + c.stepY, 232 + c.stepX, 232 + c.stepY}));
    }
}

TEST_F(RescueAt800x600, MouseKeepsTheNeedleCentreInsideTheWindow) {
    struct Case {
        std::int32_t x, kept;
    };
    for (const Case& c :
         {Case{-1000, 16}, Case{0, 16}, Case{15, 16}, Case{16, 16}, Case{17, 17}, Case{400, 400},
          Case{783, 783}, Case{784, 784}, Case{785, 784}, Case{100000, 784}}) {
        game.SteerNeedle(c.x);
        EXPECT_EQ(game.MouseX, c.kept) << "mouse at " << c.x;
    }
    game.SteerNeedle(700);
    game.Tick();
    EXPECT_EQ(game.NeedleX, 684);
    EXPECT_EQ(game.NeedleBox, (Rect{684, 550, 716, 582}));

    // An odd needle width halves toward zero on both sides.
    game.Activate(801, 600, {32, 32}, {33, 20});
    game.SteerNeedle(0);
    EXPECT_EQ(game.MouseX, 16);
    game.SteerNeedle(900);
    EXPECT_EQ(game.MouseX, 785);
}

TEST_F(RescueAt800x600, ArbiterBouncesOffLeftTopAndRightEdges) {
    struct Case {
        std::int32_t x, y, stepX, stepY;
        std::int32_t newStepX, newStepY;
    };
    const std::vector<Case> cases = {
        {784, 300, 5, 5, -5, 5}, // right edge is W - 16
        {783, 300, 5, 5, 5, 5},  // one short of it
        {0, 300, -5, 5, 5, 5},   // left edge
        {-3, 300, -5, 5, 5, 5},  // past it
        {1, 300, -5, 5, -5, 5},  // not yet
        {300, 0, 5, -5, 5, 5},   // top edge
        {300, -4, 5, -5, 5, 5},  // past it
        {300, 1, 5, -5, 5, -5},  // not yet
        {790, 0, 5, -5, -5, 5},  // top-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Place(c.x, c.y, c.stepX, c.stepY, 100);
        ASSERT_EQ(Read(game.Tick()).Outcome, TickOutcome::Moved);
        EXPECT_EQ(game.StepX, c.newStepX);
        EXPECT_EQ(game.StepY, c.newStepY);
        EXPECT_EQ(game.ArbiterX, c.x + c.newStepX);
        EXPECT_EQ(game.ArbiterY, c.y + c.newStepY);
    }
}

TEST_F(RescueAt800x600, NeedleHitsWithinASixPixelBandAndAcrossItsWholeWidth) {
    // Needle top 550, box 384..416 across; arbiter foot is its box bottom - 16 = y + 16.
    struct Case {
        std::int32_t x, y;
        bool hit;
    };
    const std::vector<Case> cases = {
        {400, 533, false}, {400, 534, true}, {400, 536, true},  {400, 539, true}, {400, 540, false},
        {400, 560, false}, {352, 536, true}, {351, 536, false}, {416, 536, true}, {417, 536, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("arbiter at " + std::to_string(c.x) + "," + std::to_string(c.y));
        Place(c.x, c.y, 5, 5);
        const TickReport report = Read(game.Tick());
        ASSERT_EQ(report.Outcome, TickOutcome::Moved);
        EXPECT_EQ(report.HitSound, c.hit);
        EXPECT_EQ(game.StepY, c.hit ? -5 : 5);
        EXPECT_EQ(game.ArbiterY, c.y + game.StepY);
    }
    // An arbiter already rising is sent up again, with the sound.
    Place(400, 536, 5, -5);
    EXPECT_TRUE(Read(game.Tick()).HitSound);
    EXPECT_EQ(game.ArbiterY, 531);
}

TEST_F(RescueAt800x600, AFallingArbiterOverTheNeedleCannotPassItUnhit) {
    for (std::int32_t start = 480; start < 485; ++start) {
        SCOPED_TRACE("falling from " + std::to_string(start));
        Place(300, start, 5, 5);
        bool hit = false;
        for (int tick = 0; tick < 40 && !hit; ++tick) {
            game.SteerNeedle(game.ArbiterX + 16); // keep the needle under the arbiter
            const TickReport report = Read(game.Tick());
            ASSERT_EQ(report.Outcome, TickOutcome::Moved) << "fell at tick " << tick;
            hit = report.HitSound;
        }
        EXPECT_TRUE(hit);
        EXPECT_EQ(game.StepY, -5);
    }
}

TEST_F(RescueAt800x600, FallAtHMinus16StopsTheTickAndWaitsForTheAnswer) {
    Place(300, 583, 5, 5, 100);
    ASSERT_EQ(Read(game.Tick()).Outcome, TickOutcome::Moved);
    EXPECT_EQ(game.ArbiterY, 588);
    EXPECT_FALSE(game.GameLost);

    const TickReport report = Read(game.Tick());
    EXPECT_EQ(report.Outcome, TickOutcome::AttemptLost);
    EXPECT_TRUE(game.GameLost);
    EXPECT_TRUE(game.AwaitingAnswer());
    // Both sprites are erased from the scene before the question is asked.
    EXPECT_TRUE(report.Erase);
    EXPECT_EQ(report.EraseArbiter, (Rect{305, 588, 337, 620}));
    EXPECT_EQ(report.EraseNeedle, (Rect{84, 550, 116, 582}));
    EXPECT_FALSE(report.HitSound);
    EXPECT_EQ(game.ArbiterX, 305);
    EXPECT_EQ(game.ArbiterY, 588);

    // No tick runs while the question is open.
    const TickReport waiting = Read(game.Tick());
    EXPECT_EQ(waiting.Outcome, TickOutcome::None);
    EXPECT_FALSE(waiting.Erase);
    EXPECT_EQ(game.ArbiterY, 588);

    // The fall also happens exactly at H - 16.
    RescueGame edge;
    edge.Activate(800, 600, {32, 32}, {32, 32});
    edge.ArbiterY = 584;
    edge.StepY = 5;
    EXPECT_EQ(Read(edge.Tick()).Outcome, TickOutcome::AttemptLost);
}

TEST_F(RescueAt800x600, RetryRestartsAtTheCornerInTheSameTick) {
    Place(605, 580, -5, 5, 500);
    ASSERT_EQ(Read(game.Tick()).Outcome, TickOutcome::Moved);
    ASSERT_EQ(Read(game.Tick()).Outcome, TickOutcome::AttemptLost);
    const std::int32_t needleX = game.NeedleX;

    const TickReport report = Read(game.AnswerLostAttempt(LostAnswer::Retry));
    EXPECT_EQ(report.Outcome, TickOutcome::Moved);
    EXPECT_FALSE(report.Erase); // already erased before the question
    EXPECT_FALSE(game.AwaitingAnswer());
    EXPECT_EQ(game.StepX, 5);
    EXPECT_EQ(game.StepY, 5); // the step it fell with
    EXPECT_EQ(game.ArbiterX, 5);
    EXPECT_EQ(game.ArbiterY, 5);
    EXPECT_TRUE(game.GameLost);
    EXPECT_EQ(game.NeedleX, needleX);
    EXPECT_EQ(report.Draw.Arbiter, (Point{5, 5}));
    EXPECT_EQ(report.Draw.Needle, (Point{needleX, 550}));
    // The window is refreshed where the arbiter fell.
    EXPECT_EQ(report.RefreshArbiter, (Rect{600, 580, 637, 617}));

    // The next tick refreshes from the fall place up to the corner.
    EXPECT_EQ(Read(game.Tick()).RefreshArbiter, (Rect{5, 5, 632, 617}));
    EXPECT_EQ(game.ArbiterY, 10);

    // A second answer without a fall does nothing.
    EXPECT_EQ(Read(game.AnswerLostAttempt(LostAnswer::Retry)).Outcome, TickOutcome::None);
    EXPECT_EQ(game.ArbiterY, 10);
}

TEST_F(RescueAt800x600, CancelEndsTheTickAndTheGame) {
    Place(300, 600, 5, 5, 100);
    ASSERT_EQ(Read(game.Tick()).Outcome, TickOutcome::AttemptLost);
    const TickReport report = Read(game.AnswerLostAttempt(LostAnswer::Cancel));
    EXPECT_EQ(report.Outcome, TickOutcome::GameOver);
    EXPECT_FALSE(report.Erase);
    EXPECT_FALSE(report.HitSound);
    EXPECT_TRUE(game.Over());
    // Steps 8 to 13 did not run.
    EXPECT_EQ(game.ArbiterX, 300);
    EXPECT_EQ(game.ArbiterY, 600);

    EXPECT_EQ(Read(game.Tick()).Outcome, TickOutcome::None);
    EXPECT_EQ(Read(game.AnswerLostAttempt(LostAnswer::Retry)).Outcome, TickOutcome::None);
    EXPECT_EQ(game.ArbiterY, 600);
}

TEST_F(RescueAt800x600, ReactivationResetsTheNeedleButNotTheAttempt) {
    Place(300, 200, -5, -5, 650);
    game.Tick();
    game.GameLost = true;
    const rescue::BuildScene scene = SceneOf(game.Activate(1024, 768, {32, 32}, {32, 32}));
    EXPECT_EQ(scene.Client, (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(scene.Arbiter, (Point{295, 195})) << "where the next tick erases it";
    EXPECT_EQ(scene.Needle, (Point{512, 718}));
    EXPECT_EQ(game.ArbiterX, 295);
    EXPECT_EQ(game.ArbiterY, 195);
    EXPECT_EQ(game.StepX, -5);
    EXPECT_EQ(game.MouseX, 650);
    EXPECT_TRUE(game.GameLost);
    EXPECT_EQ(game.NeedleX, 512);
    EXPECT_EQ(game.NeedleY, 718);
    EXPECT_EQ(game.ArbiterBox, (Rect{0, 0, 32, 32}));
    const TickReport next = Read(game.Tick());
    EXPECT_EQ(next.EraseNeedle, (Rect{407, 718, 617, 823}));
    EXPECT_EQ(next.EraseArbiter, (Rect{295, 195, 327, 227}));

    game.Open();
    EXPECT_EQ(game.ArbiterX, 0);
    EXPECT_EQ(game.ArbiterY, 0);
    EXPECT_FALSE(game.GameLost);
}

// Where the scene holds pictures of the arbiter, kept from the effects as the window carries
// them out: a built scene holds the one it draws, an erase takes away every picture its box
// covers whole, a draw adds one. A picture an erase misses, whole or in part, stays.
class ArbiterPictures {
  public:
    explicit ArbiterPictures(core::Size arbiter) : arbiter_(arbiter) {}

    void Carry(const Effects& effects) {
        core::Apply(
            effects,
            [this](const rescue::BuildScene& e) {
                at_.clear();
                if (e.Arbiter)
                    at_.push_back(*e.Arbiter);
            },
            [this](const rescue::EraseBoxes& e) {
                std::erase_if(
                    at_, [&](Point at) { return Covers(e.Arbiter, at) || Covers(e.Needle, at); });
            },
            [this](const rescue::DrawSprites& e) { at_.push_back(e.Arbiter); }, [](const auto&) {});
    }
    const std::vector<Point>& At() const { return at_; }

  private:
    bool Covers(const Rect& box, Point at) const {
        return box.Left <= at.X && box.Top <= at.Y && at.X + arbiter_.Width <= box.Right &&
               at.Y + arbiter_.Height <= box.Bottom;
    }

    core::Size arbiter_;
    std::vector<Point> at_;
};

enum class SceneStep { Activate, Tick, Fall, Retry };

// Runs the steps at 800 x 600 with 32 x 32 sprites, the needle far from where the arbiter
// comes down, then ticks on until the arbiter is well out of the corner; stops at the first
// step after which the scene holds other pictures of the arbiter than the game's one.
void ExpectOnlyTheGamesArbiter(const std::vector<SceneStep>& steps) {
    const core::Size sprite{32, 32};
    RescueGame game;
    ArbiterPictures scene(sprite);
    game.Open();
    game.SteerNeedle(0);
    // Once, where the game has it; none while the question after a fall is open.
    const auto onlyTheArbiter = [&] {
        const std::vector<Point> expected =
            game.AwaitingAnswer() ? std::vector<Point>{}
                                  : std::vector<Point>{{game.ArbiterX, game.ArbiterY}};
        return scene.At() == expected;
    };
    for (const SceneStep step : steps) {
        switch (step) {
        case SceneStep::Activate:
            scene.Carry(game.Activate(800, 600, sprite, sprite));
            ASSERT_TRUE(onlyTheArbiter()) << "after an activation: " << PrintToString(scene.At());
            break;
        case SceneStep::Tick:
            scene.Carry(game.Tick());
            ASSERT_TRUE(onlyTheArbiter()) << "after a tick: " << PrintToString(scene.At());
            break;
        case SceneStep::Fall:
            for (int tick = 0; tick < 200 && !game.AwaitingAnswer(); ++tick)
                scene.Carry(game.Tick());
            ASSERT_TRUE(game.AwaitingAnswer());
            ASSERT_TRUE(onlyTheArbiter()) << "after the fall: " << PrintToString(scene.At());
            break;
        case SceneStep::Retry:
            scene.Carry(game.AnswerLostAttempt(LostAnswer::Retry));
            ASSERT_TRUE(onlyTheArbiter()) << "after Retry: " << PrintToString(scene.At());
            break;
        }
    }
    for (int tick = 0; tick < 20; ++tick) {
        scene.Carry(game.Tick());
        ASSERT_TRUE(onlyTheArbiter()) << "at " << game.ArbiterX << ", " << game.ArbiterY
                                      << " the scene holds " << PrintToString(scene.At());
    }
    EXPECT_GE(game.ArbiterX, sprite.Width) << "out of the corner";
}

// However often the window is activated, the scene holds the arbiter once, where the game
// has it, and not at all while the question after a fall is open: nothing is left behind.
TEST(RescueScene, AnActivationLeavesNoPictureOfTheArbiterBehind) {
    using enum SceneStep;
    struct Case {
        const char* when;
        std::vector<SceneStep> steps;
    };
    const std::vector<Case> cases = {
        {"only at the opening", {Activate, Tick, Tick}},
        {"again before the first tick", {Activate, Activate}},
        {"again during the first attempt", {Activate, Tick, Tick, Activate}},
        {"again while the question is open", {Activate, Fall, Activate, Retry}},
        {"again after Retry", {Activate, Fall, Retry, Activate}},
        {"again after a second Retry", {Activate, Fall, Retry, Fall, Retry, Activate}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        ExpectOnlyTheGamesArbiter(c.steps);
    }
}

// The order in which the window carries out each verb's effects: the pointer and the timer
// around the opening, the fall and the retry, the sound between erasing and drawing.
TEST(RescueEffects, EachVerbListsItsEffectsInTheOrderTheWindowCarriesThemOut) {
    using Kinds = std::vector<std::string>;
    const Kinds moved = {"EraseBoxes", "DrawSprites", "RefreshBoxes"};
    // Opened and activated at 800 x 600 with 32 x 32 sprites, then placed.
    const auto at = [](std::int32_t x, std::int32_t y, std::int32_t stepY, std::int32_t mouseX) {
        RescueGame game;
        game.Open();
        game.Activate(800, 600, {32, 32}, {32, 32});
        game.ArbiterX = x;
        game.ArbiterY = y;
        game.StepX = 5;
        game.StepY = stepY;
        game.SteerNeedle(mouseX);
        return game;
    };
    const auto fallen = [&at] {
        RescueGame game = at(300, 590, 5, 100);
        game.Tick();
        return game;
    };
    struct Case {
        const char* what;
        std::function<Effects()> run;
        Kinds kinds;
    };
    const std::vector<Case> cases = {
        {"open", [] { return RescueGame().Open(); }, {"HidePointer", "RunTimer on", "PlaySound"}},
        {"activate",
         [] {
             return RescueGame().Activate(800, 600, {32, 32}, {32, 32});
         },
         {"BuildScene"}},
        {"tick before activation", [] { return RescueGame().Tick(); }, {}},
        {"tick", [&at] { return at(300, 300, 5, 100).Tick(); }, moved},
        {"tick with a hit",
         [&at] { return at(400, 536, 5, 400).Tick(); },
         {"EraseBoxes", "PlaySound", "DrawSprites", "RefreshBoxes"}},
        {"tick with a fall",
         [&at] { return at(300, 590, 5, 100).Tick(); },
         {"EraseBoxes", "RunTimer off", "ShowPointer", "AskAfterFall"}},
        {"tick while the question is open", [&fallen] { return fallen().Tick(); }, {}},
        {"retry",
         [&fallen] { return fallen().AnswerLostAttempt(LostAnswer::Retry); },
         {"HidePointer", "RunTimer on", "DrawSprites", "RefreshBoxes"}},
        {"cancel",
         [&fallen] { return fallen().AnswerLostAttempt(LostAnswer::Cancel); },
         {"CloseGame"}},
        {"answer without a fall",
         [&at] { return at(300, 300, 5, 100).AnswerLostAttempt(LostAnswer::Cancel); },
         {}},
        {"tick after cancel",
         [&fallen] {
             RescueGame game = fallen();
             game.AnswerLostAttempt(LostAnswer::Cancel);
             return game.Tick();
         },
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindsOf(c.run()), c.kinds) << c.what;
}

} // namespace
