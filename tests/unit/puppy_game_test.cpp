/*
 * Tests a whack-a-puppy game model that reports each change as a list of effects, such as draws,
 * clears, score labels, timer, controls, cursor, sound and level mark, instead of touching a
 * window. Each test drives the model through Prepare, Start, Tick with a chosen random value,
 * Strike at a point, Stop, Pause, SetLevel and TypeCharacter. It then compares the exact effect
 * lists and the public fields, for example each hole's Expiry tick. The PrintTo overloads sit in
 * the model's namespace so gtest finds them through argument-dependent lookup and prints readable
 * effect lists. The fixture prepares one game per test, and helpers build the expected points,
 * clears and label texts.
 */
#include "puppy/PuppyGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace puppy {

// Readable failure messages for effect lists.
void PrintTo(const DrawPicture& e, std::ostream* os) {
    *os << "draw " << (e.Which == Picture::Live ? "Live" : "Dead") << " at (" << e.At.X << ", "
        << e.At.Y << ")";
}
void PrintTo(const ClearRect& e, std::ostream* os) {
    *os << "clear " << e.Area.Width() << "x" << e.Area.Height() << " at (" << e.Area.Left << ", "
        << e.Area.Top << ")";
}
void PrintTo(const ShowScore& e, std::ostream* os) {
    const auto& t = e.Texts;
    *os << "score time " << t.TimeLeft << " escaped " << t.Escaped << " caught " << t.Caught
        << " misses " << t.Misses << " score " << t.Score;
}
void PrintTo(const RunTimer& e, std::ostream* os) { *os << "timer " << (e.Running ? "on" : "off"); }
void PrintTo(const EnableControl& e, std::ostream* os) {
    // The names are indexed by the Control's integer value, so their order must follow the order
    // of Control's enumerators.
    const char* names[] = {"开始", "设置", "结束"};
    *os << (e.Enabled ? "enable " : "disable ") << names[static_cast<int>(e.Which)];
}
void PrintTo(const SetPauseCaption& e, std::ostream* os) { *os << "pause caption " << e.Caption; }
void PrintTo(const ShowGameOverMarks& e, std::ostream* os) {
    *os << (e.Visible ? "show" : "hide") << " game-over marks";
}
void PrintTo(const PlayStrikeSound&, std::ostream* os) { *os << "strike sound"; }
void PrintTo(const SetCursor& e, std::ostream* os) { *os << "cursor " << e.Name; }
void PrintTo(const MarkLevel& e, std::ostream* os) { *os << "mark level " << e.Level; }

} // namespace puppy

namespace {

using namespace puppy;
using core::Point;
using Effect = Effects::value_type;

// Picks no hole at any level: 5 modulo 9, 15 and 20 is 5.
constexpr std::int32_t NoSpawn = 5;

// Returns a point dx, dy from the hole's top-left corner. The default 16, 16 lies inside the
// 32-pixel picture, well clear of its edges.
Point Inside(int hole, int dx = 16, int dy = 16) {
    return {HolePos[hole].X + dx, HolePos[hole].Y + dy};
}

// The picture's place in a hole.
ClearRect ClearHole(int hole) {
    // The clear covers 32 pixels each way from the hole's top-left corner, the area a picture
    // occupies.
    const Point at = HolePos[hole];
    return {{at.X, at.Y, at.X + 32, at.Y + 32}};
}

// Builds the five labels in ShowScore's order: time left, escaped, caught, misses and score.
ScoreTexts Texts(int timeLeft, int escaped, int caught, int misses, int score) {
    return {std::to_string(timeLeft), std::to_string(escaped), std::to_string(caught),
            std::to_string(misses), std::to_string(score)};
}

// Every game end starts with these effects, whether it comes from Stop or the final tick. The
// clears of holes still showing pictures follow them.
const Effects StopEffects{
    RunTimer{false}, ShowGameOverMarks{true}, EnableControl{Control::NewGame, true},
    EnableControl{Control::Options, true}, EnableControl{Control::Stop, false}};

// `a` is taken by value, so appending leaves the caller's list unchanged.
Effects Concat(Effects a, const Effects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Lets a test assert that an effect list leaves the labels alone.
bool WritesTheScore(const Effects& effects) {
    return std::any_of(effects.begin(), effects.end(),
                       [](const Effect& e) { return std::holds_alternative<ShowScore>(e); });
}

class PuppyGameTest : public ::testing::Test {
  protected:
    // Every game in these tests is prepared before first use, as the creation test does
    // explicitly.
    void SetUp() override { game.Prepare(); }

    // The default value lands in no hole, so time passes without new puppies.
    Effects Tick(std::int32_t value = NoSpawn) { return game.Tick(value); }
    // Ticks n times and discards the effects.
    void TickTimes(int n) {
        for (int i = 0; i < n; ++i) {
            Tick();
        }
    }
    // Runs the game until the next tick is number `tick`.
    void TickUntilBefore(int tick) { TickTimes(tick - 1 - game.Ticks); }
    // Forwards a point's coordinates to the game's Strike.
    Effects Strike(Point p) { return game.Strike(p.X, p.Y); }

    PuppyGame game;
};

TEST_F(PuppyGameTest, CreationSetsLevelOneWithNoGameAndTheMallet) {
    PuppyGame fresh;
    // Prepare's only visible effect is the raised mallet cursor. The fields show level one's table
    // row and no running game.
    EXPECT_EQ(fresh.Prepare(), (Effects{SetCursor{MalletCursor}}));
    EXPECT_TRUE(fresh.GameOver);
    EXPECT_FALSE(fresh.Paused);
    EXPECT_EQ(fresh.GameTicks, 150);
    EXPECT_EQ(fresh.StayTicks, 10);
    EXPECT_EQ(fresh.SpawnRange, 20);
    EXPECT_EQ(fresh.ChosenLevel(), 1);
    EXPECT_EQ(fresh.Ticks, 0);
    EXPECT_EQ(fresh.Score, 0);
}

// Each row starts from a freshly prepared game and reaches its state by the calls in `reach`. The
// braces follow the Row fields in order: over, paused, timer, new game, caption, options, stop,
// marks. A paused game disables both Options and Stop, and resuming enables Stop again.
TEST_F(PuppyGameTest, ControlsFollowTheStateTable) {
    struct Row {
        const char* state;
        std::function<void(PuppyGame&)> reach;
        bool gameOver, paused, timer, newGame;
        std::string pauseCaption;
        bool options, stop, marks;
    };
    const std::vector<Row> rows = {
        {"idle", [](PuppyGame&) {}, true, false, false, true, "暂停", true, true, false},
        {"running", [](PuppyGame& g) { g.Start(); }, false, false, true, false, "暂停", false, true,
         false},
        {"paused",
         [](PuppyGame& g) {
             g.Start();
             g.Pause();
         },
         false, true, false, false, "继续", false, false, false},
        {"resumed",
         [](PuppyGame& g) {
             g.Start();
             g.Pause();
             g.Pause();
         },
         false, false, true, false, "暂停", false, true, false},
        {"over by stop",
         [](PuppyGame& g) {
             g.Start();
             g.Stop();
         },
         true, false, false, true, "暂停", true, false, true},
        {"over by time",
         [](PuppyGame& g) {
             g.Start();
             // Level one lasts 150 ticks, so the last of these ticks ends the game by time.
             for (int i = 0; i < 150; ++i) {
                 g.Tick(NoSpawn);
             }
         },
         true, false, false, true, "暂停", true, false, true},
        {"over at once", [](PuppyGame& g) { g.Stop(); }, true, false, false, true, "暂停", true,
         false, true},
        {"started again",
         [](PuppyGame& g) {
             g.Stop();
             g.Start();
         },
         false, false, true, false, "暂停", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        PuppyGame g;
        g.Prepare();
        row.reach(g);
        EXPECT_EQ(g.GameOver, row.gameOver);
        EXPECT_EQ(g.Paused, row.paused);
        EXPECT_EQ(g.TimerRunning(), row.timer);
        EXPECT_EQ(g.Enabled(Control::NewGame), row.newGame);
        EXPECT_EQ(g.PauseCaption(), row.pauseCaption);
        EXPECT_EQ(g.Enabled(Control::Options), row.options);
        EXPECT_EQ(g.Enabled(Control::Stop), row.stop);
        EXPECT_EQ(g.GameOverMarksShown(), row.marks);
    }
}

// --- Start ---

TEST_F(PuppyGameTest, StartResetsEverythingButLeavesTheLabels) {
    // Plays one round first so the reset has something to undo: a spawn, a catch, a miss, 30 more
    // ticks, then a stop.
    game.Start();
    Tick(0);
    Strike(Inside(0));
    Strike({0, 0});
    TickTimes(30);
    game.Stop();

    // Start turns on the timer, hides the marks and swaps the enabled controls. It writes no
    // score, so the labels keep the last game's values until the first tick.
    const Effects effects = game.Start();
    EXPECT_EQ(
        effects,
        (Effects{RunTimer{true}, ShowGameOverMarks{false}, EnableControl{Control::NewGame, false},
                 EnableControl{Control::Options, false}, EnableControl{Control::Stop, true}}));
    EXPECT_FALSE(game.GameOver);
    EXPECT_EQ(game.Ticks, 0);
    EXPECT_EQ(game.WriteScore(), Texts(150, 0, 0, 0, 0));
    for (const Hole& hole : game.Holes) {
        EXPECT_EQ(hole, Hole{});
    }
}

// Start is ignored even while paused. It returns nothing and keeps both the tick count and the
// pause.
TEST_F(PuppyGameTest, StartIsIgnoredWhileAGameRuns) {
    game.Start();
    TickTimes(7);
    game.Pause();
    EXPECT_TRUE(game.Start().empty());
    EXPECT_EQ(game.Ticks, 7);
    EXPECT_TRUE(game.Paused);
}

// --- Tick ---

TEST_F(PuppyGameTest, FirstTickShowsTheTimeLeftInTicks) {
    struct Case {
        int level;
        int timeLeft;
    };
    // The first tick already counts, so the time left is GameTicks - 1: 150 gives 149, 200 gives
    // 199 and 300 gives 299.
    for (const Case c : {Case{1, 149}, Case{2, 199}, Case{3, 299}}) {
        SCOPED_TRACE(c.level);
        PuppyGame g;
        g.Prepare();
        g.SetLevel(c.level);
        g.Start();
        EXPECT_EQ(g.Tick(NoSpawn), (Effects{ShowScore{Texts(c.timeLeft, 0, 0, 0, 0)}}));
    }
}

// The hole is value modulo SpawnRange, and a result of 5 or more picks none. Level 1 with 43 gives
// 3. Level 2 with 16 gives 1. Level 3 with 14 gives 5, so no hole. Negative values pick no hole.
TEST_F(PuppyGameTest, RandomValueChoosesTheHoleModuloTheSpawnRange) {
    struct Case {
        int level;
        std::int32_t value;
        int hole; // -1: none
    };
    const std::vector<Case> cases = {
        {1, 0, 0},   {1, 4, 4},    {1, 5, -1},
        {1, 19, -1}, {1, 20, 0},   {1, 43, 3},
        {2, 16, 1},  {2, 14, -1},  {3, 11, 2},
        {3, 8, -1},  {3, 14, -1},  {3, 2147483647, 1},       // 2^31 - 1 = 9 * 238609294 + 1
        {1, -1, -1}, {1, -20, -1}, {3, -2147483647 - 1, -1}, // no generator's value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " value " + std::to_string(c.value));
        PuppyGame g;
        g.Prepare();
        g.SetLevel(c.level);
        g.Start();
        // One tick has passed, so the time label shows GameTicks - 1.
        const ShowScore score{Texts(g.GameTicks - 1, 0, 0, 0, 0)};
        const Effects expected = c.hole >= 0
                                     ? Effects{DrawPicture{Picture::Live, HolePos[c.hole]}, score}
                                     : Effects{score};
        EXPECT_EQ(g.Tick(c.value), expected);
        for (int i = 0; i < HoleCount; ++i) {
            // Expiry is a tick number: a puppy from tick 1 stays until tick 1 + StayTicks.
            EXPECT_EQ(g.Holes[i].Expiry, i == c.hole ? 1 + g.StayTicks : 0) << "hole " << i;
        }
    }
}

// Tick 1 puts a puppy in hole 2 until tick 11, and tick 2 picking the same hole draws nothing. A
// catch at tick 2 scores 5 and turns the hole into a dead picture until tick 22.
TEST_F(PuppyGameTest, AnOccupiedHoleGetsNoSecondPuppy) {
    game.Start();
    Tick(2);
    EXPECT_EQ(Tick(2), (Effects{ShowScore{Texts(148, 0, 0, 0, 0)}}));
    EXPECT_EQ(game.Holes[2], (Hole{11, false}));
    Strike(Inside(2));
    EXPECT_EQ(Tick(2), (Effects{ShowScore{Texts(147, 0, 1, 0, 5)}}));
    EXPECT_EQ(game.Holes[2], (Hole{22, true}));
}

// A puppy from tick 2 shows only the labels on ticks 3 to 2 + StayTicks. The next tick clears it
// as an escape, costing 1 point. Level 3 has StayTicks of 3, so it is removed at tick 6 with a
// score of -1.
TEST_F(PuppyGameTest, PuppyStaysStayTicksThenEscapesAtACostOfOne) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        PuppyGame g;
        g.Prepare();
        g.SetLevel(level);
        g.Start();
        g.Tick(NoSpawn);
        g.Tick(3); // tick 2 brings a puppy to hole 3
        for (int t = 3; t <= 2 + g.StayTicks; ++t) {
            EXPECT_EQ(g.Tick(NoSpawn).size(), 1u) << "only the labels at tick " << t;
        }
        const Effects removal = g.Tick(NoSpawn);
        EXPECT_EQ(removal,
                  (Effects{ClearHole(3), ShowScore{Texts(g.GameTicks - g.Ticks, 1, 0, 0, -1)}}));
        EXPECT_EQ(g.Ticks, 3 + g.StayTicks);
        EXPECT_EQ(g.Holes[3], (Hole{0, false}));
    }
}

// Ticks 2, 6 and 12 all catch. Afterwards, a strike at tick 13 finds an empty hole: the escape
// costs 1 and the miss 2, so the score is -3.
TEST_F(PuppyGameTest, PuppyCanBeStruckUntilTheTickThatRemovesIt) {
    // Level 1: a puppy from tick 2 is on the field until tick 13 removes it.
    for (int strikeTick : {2, 6, 12}) {
        SCOPED_TRACE(strikeTick);
        PuppyGame g;
        g.Prepare();
        g.Start();
        g.Tick(NoSpawn);
        g.Tick(1);
        // Ticks until the game's count reaches the tick chosen for the strike.
        while (g.Ticks < strikeTick) {
            g.Tick(NoSpawn);
        }
        g.Strike(Inside(1).X, Inside(1).Y);
        EXPECT_EQ(g.Caught, 1);
        EXPECT_EQ(g.Misses, 0);
    }
    game.Start();
    Tick(NoSpawn);
    Tick(1);
    // Tick(1) was tick 2, so 11 more ticks reach tick 13, the tick that removes the puppy.
    TickTimes(11); // tick 13 removes it
    Strike(Inside(1));
    EXPECT_EQ(game.Caught, 0);
    EXPECT_EQ(game.Misses, 1);
    EXPECT_EQ(game.Escaped, 1);
    EXPECT_EQ(game.Score, -3);
}

// The puppy from tick 1 expires at 11 and is cleared at tick 12. That tick's spawn finds the hole
// still occupied, so tick 13 is the first to draw a new puppy, which stays until 13 + 10 = 23.
TEST_F(PuppyGameTest, SpawnComesBeforeSweep) {
    game.Start();
    Tick(0); // tick 1: hole 0 until tick 11
    TickTimes(10);
    // Tick 12 picks hole 0, which is still occupied until the sweep of the same tick.
    EXPECT_EQ(Tick(0), (Effects{ClearHole(0), ShowScore{Texts(138, 1, 0, 0, -1)}}));
    EXPECT_EQ(game.Holes[0].Expiry, 0);
    EXPECT_EQ(Tick(0), (Effects{DrawPicture{Picture::Live, HolePos[0]},
                                ShowScore{Texts(137, 1, 0, 0, -1)}}));
    EXPECT_EQ(game.Holes[0].Expiry, 23);
}

// Hole 4 is struck at tick 2 and holds a dead picture until 22, and hole 1's puppy from tick 12
// also expires at 22. Tick 23 clears hole 1 before hole 4. Only the escape costs a point, 5 - 1 =
// 4, and the time left is 150 - 23 = 127.
TEST_F(PuppyGameTest, HolesEmptyingInOneTickGoInHoleOrderAndOnlyEscapesCost) {
    game.Start();
    Tick(4);
    Tick();
    Strike(Inside(4)); // dead picture until tick 22
    TickUntilBefore(12);
    Tick(1); // live puppy until tick 22
    TickUntilBefore(23);
    EXPECT_EQ(Tick(), (Effects{ClearHole(1), ClearHole(4), ShowScore{Texts(127, 1, 1, 0, 4)}}));
}

// Tick 150 still spawns and sweeps. It draws hole 2 and clears hole 0's escape, leaving two
// catches minus one, which is 9. The end effects follow, with clears of the remaining pictures in
// hole order and no charge for them.
TEST_F(PuppyGameTest, FinalTickRunsInFullThenEndsTheGame) {
    game.Start();
    TickUntilBefore(139);
    Tick(0); // tick 139: hole 0 until tick 149, leaves at tick 150
    Tick(3); // tick 140: hole 3, struck: dead picture until tick 160
    Strike(Inside(3));
    Tick(1); // tick 141: hole 1, struck: dead picture until tick 161
    Strike(Inside(1));
    TickUntilBefore(150);
    ASSERT_EQ(game.Ticks, 149);
    ASSERT_TRUE(game.TimerRunning());

    const Effects last = Tick(2); // a puppy still comes in the last tick
    const Effects expected = Concat(
        {DrawPicture{Picture::Live, HolePos[2]}, ClearHole(0), ShowScore{Texts(0, 1, 2, 0, 9)}},
        Concat(StopEffects, {ClearHole(1), ClearHole(2), ClearHole(3)}));
    EXPECT_EQ(last, expected);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.Ticks, 150);
    // Cleared from the field, but the holes keep their values until the next start.
    EXPECT_EQ(game.Holes[1], (Hole{161, true}));
    EXPECT_EQ(game.Holes[2], (Hole{160, false}));
    EXPECT_EQ(game.Holes[3], (Hole{160, true}));
    EXPECT_EQ(game.Escaped, 1);

    // After the last tick the game ignores Tick, and the count stays at GameTicks.
    EXPECT_TRUE(Tick(0).empty()) << "no tick after the end";
    EXPECT_EQ(game.Ticks, 150);
}

// --- Strike ---

TEST_F(PuppyGameTest, StrikeGeometryIsStrictOnTheFirstRowAndColumn) {
    // A hit needs dx and dy both from 1 to 31. Offsets of 0 and 32 miss, so the picture's first
    // row and column do not count. A hit scores 5 and leaves a dead picture until tick 21. A miss
    // costs 2 and leaves the live puppy's hole unchanged.
    struct Case {
        int dx, dy;
        bool hit;
    };
    const std::vector<Case> cases = {
        {0, 16, false}, {16, 0, false},  {0, 0, false},   {1, 1, true},
        {31, 31, true}, {32, 16, false}, {16, 32, false}, {1, 31, true},
        {31, 1, true},  {-1, 16, false}, {16, 16, true},  {33, 33, false},
    };
    for (int hole = 0; hole < HoleCount; ++hole) {
        for (const auto& c : cases) {
            SCOPED_TRACE("hole " + std::to_string(hole) + " at +" + std::to_string(c.dx) + ",+" +
                         std::to_string(c.dy));
            PuppyGame g;
            g.Prepare();
            g.Start();
            g.Tick(hole);
            const Point p = Inside(hole, c.dx, c.dy);
            const Effects effects = g.Strike(p.X, p.Y);
            const Effects expected = c.hit ? Effects{SetCursor{MalletDownCursor}, PlayStrikeSound{},
                                                     DrawPicture{Picture::Dead, HolePos[hole]},
                                                     ShowScore{Texts(149, 0, 1, 0, 5)}}
                                           : Effects{SetCursor{MalletDownCursor}, PlayStrikeSound{},
                                                     ShowScore{Texts(149, 0, 0, 1, -2)}};
            EXPECT_EQ(effects, expected);
            EXPECT_EQ(g.Holes[hole], (c.hit ? Hole{21, true} : Hole{11, false}));
        }
    }
}

// A second strike on a dead picture is a miss, giving 5 - 2 = 3. A strike on an empty hole is
// another miss, giving 1.
TEST_F(PuppyGameTest, StrikeOnAStruckPictureOrAnEmptyHoleIsAMiss) {
    game.Start();
    Tick(0);
    Strike(Inside(0));
    EXPECT_EQ(Strike(Inside(0)), (Effects{SetCursor{MalletDownCursor}, PlayStrikeSound{},
                                          ShowScore{Texts(149, 0, 1, 1, 3)}}));
    EXPECT_EQ(game.Holes[0], (Hole{21, true})) << "a second strike does not prolong it";
    Strike(Inside(4));
    EXPECT_EQ(game.WriteScore(), Texts(149, 0, 1, 2, 1));
}

// Before any tick the time label still shows 150. Two misses take the score below zero, to -4.
TEST_F(PuppyGameTest, TwoMissesAtTheStartShowMinusFour) {
    game.Start();
    Strike({120, 60});
    const Effects second = Strike({5, 300});
    EXPECT_EQ(second.back(), Effect{ShowScore{Texts(150, 0, 0, 2, -4)}});
    EXPECT_EQ(game.Score, -4);
}

// Outside a running game, including while paused or after the end, Strike only lowers the mallet
// and plays the sound, and LiftMallet raises it again. The counters and holes stay untouched.
TEST_F(PuppyGameTest, StrikeWithoutARunningGameOnlyMovesTheMalletAndSounds) {
    struct Case {
        const char* state;
        std::function<void(PuppyGame&)> reach;
    };
    const std::vector<Case> cases = {
        {"idle", [](PuppyGame&) {}},
        {"paused with a puppy",
         [](PuppyGame& g) {
             g.Start();
             g.Tick(2);
             g.Pause();
         }},
        {"over with a puppy left",
         [](PuppyGame& g) {
             g.Start();
             g.Tick(2);
             g.Stop();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PuppyGame g;
        g.Prepare();
        c.reach(g);
        // PuppyGame is copied to snapshot its state for the comparison after the strikes.
        const PuppyGame before = g;
        for (const Point p : {Inside(2), Point{0, 0}}) {
            EXPECT_EQ(g.Strike(p.X, p.Y),
                      (Effects{SetCursor{MalletDownCursor}, PlayStrikeSound{}}));
            EXPECT_EQ(g.LiftMallet(), (Effects{SetCursor{MalletCursor}}));
        }
        EXPECT_EQ(g.Score, before.Score);
        EXPECT_EQ(g.Caught, before.Caught);
        EXPECT_EQ(g.Misses, before.Misses);
        EXPECT_EQ(g.Holes, before.Holes);
    }
}

// Ticks 1 to 5 fill every hole. Each point of the 245 × 325 area is then struck on its own copy of
// the game, so one strike cannot affect another.
TEST_F(PuppyGameTest, EveryPointOfTheFieldHitsAtMostOnePuppy) {
    game.Start();
    for (int hole = 0; hole < HoleCount; ++hole) {
        Tick(hole);
    }
    int hitPoints = 0;
    for (int y = 0; y < 325; ++y) {
        for (int x = 0; x < 245; ++x) {
            PuppyGame g = game;
            g.Strike(x, y);
            ASSERT_LE(g.Caught, 1) << x << ", " << y;
            hitPoints += g.Caught;
        }
    }
    // Each picture has 31 × 31 = 961 hit points, since offsets 1 to 31 work both ways. The total
    // shows every hit point falls in exactly one hole.
    EXPECT_EQ(hitPoints, HoleCount * 31 * 31);
}

// --- Stop ---

TEST_F(PuppyGameTest, StopRightAfterCreationShowsGameOver) {
    // Stop before any game still ends one: it returns the end effects and sets Ticks to GameTicks.
    // A second Stop returns nothing.
    EXPECT_EQ(game.Stop(), StopEffects);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.Ticks, 150);
    EXPECT_FALSE(game.Enabled(Control::Stop));
    EXPECT_TRUE(game.Stop().empty()) << "结束 is now disabled";
}

TEST_F(PuppyGameTest, StopClearsShownPicturesAndLeavesTheLabels) {
    // Tick 1 puts a puppy in hole 3. Tick 2 puts one in hole 0, which is struck for 5. Five more
    // ticks reach tick 7, so the time label reads 150 - 7 = 143.
    game.Start();
    Tick(3);
    Tick(0);
    Strike(Inside(0));
    TickTimes(5);
    const ScoreTexts lastWritten = game.WriteScore();

    // Stop clears holes 0 and 3 in hole order and writes no labels. The live puppy left in hole 3
    // costs nothing.
    const Effects effects = game.Stop();
    EXPECT_EQ(effects, Concat(StopEffects, {ClearHole(0), ClearHole(3)}));
    EXPECT_FALSE(WritesTheScore(effects)) << "the time label keeps " << lastWritten.TimeLeft;
    EXPECT_EQ(lastWritten.TimeLeft, "143");
    EXPECT_EQ(game.Ticks, 150);
    EXPECT_EQ(game.Score, 5) << "puppies left on the field at the end cost nothing";
    EXPECT_TRUE(Tick(1).empty());
}

// --- Pause ---

TEST_F(PuppyGameTest, PauseTogglesTimerStopAndCaption) {
    game.Start();
    TickTimes(3);
    // Pausing sets the caption, disables Stop and stops the timer, in that order. While paused,
    // Tick and Stop are ignored. The second Pause reverses all three in the same order.
    EXPECT_EQ(game.Pause(), (Effects{SetPauseCaption{"继续"}, EnableControl{Control::Stop, false},
                                     RunTimer{false}}));
    EXPECT_TRUE(Tick(0).empty());
    EXPECT_TRUE(game.Stop().empty());
    EXPECT_EQ(game.Ticks, 3);
    EXPECT_EQ(game.Pause(), (Effects{SetPauseCaption{"暂停"}, EnableControl{Control::Stop, true},
                                     RunTimer{true}}));
    Tick();
    EXPECT_EQ(game.Ticks, 4);
}

// Without a running game, before the first start or after the end, Pause changes nothing.
TEST_F(PuppyGameTest, PauseDoesNothingWithoutAGame) {
    EXPECT_TRUE(game.Pause().empty());
    game.Stop();
    EXPECT_TRUE(game.Pause().empty());
    EXPECT_FALSE(game.Paused);
    EXPECT_FALSE(game.TimerRunning());
}

// --- Keyboard ---

TEST_F(PuppyGameTest, SpaceStartsOrPausesOtherKeysDoNothing) {
    // A copy of the game supplies Start's effects without starting this game. Space starts a game
    // when none runs and toggles the pause otherwise. Any other character does nothing.
    const Effects start = PuppyGame(game).Start();
    EXPECT_EQ(game.TypeCharacter(u' '), start);
    EXPECT_FALSE(game.GameOver);
    EXPECT_TRUE(game.TypeCharacter(u'a').empty());
    EXPECT_TRUE(game.TypeCharacter(u'\r').empty());
    game.TypeCharacter(u' ');
    EXPECT_TRUE(game.Paused);
    game.TypeCharacter(u' ');
    EXPECT_FALSE(game.Paused);
    game.Stop();
    EXPECT_EQ(game.TypeCharacter(u' '), start) << "space starts the next game";
}

// --- Levels ---

TEST_F(PuppyGameTest, EachLevelTakesItsRowOfTheLevelTable) {
    // Each level sets its three values together; level 1 comes last so the fixture ends where it
    // began.
    struct Case {
        int level, gameTicks, stayTicks, spawnRange;
    };
    const std::vector<Case> cases = {
        {2, 200, 8, 15},
        {3, 300, 3, 9},
        {1, 150, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game.SetLevel(c.level), (Effects{MarkLevel{c.level}}));
        EXPECT_EQ(game.ChosenLevel(), c.level);
        EXPECT_EQ(game.GameTicks, c.gameTicks);
        EXPECT_EQ(game.StayTicks, c.stayTicks);
        EXPECT_EQ(game.SpawnRange, c.spawnRange);
    }
}

// An out-of-range level returns no effects and keeps level one's values.
TEST_F(PuppyGameTest, NoLevelOutsideOneToThree) {
    for (int level : {0, 4, -1}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(game.SetLevel(level).empty());
        EXPECT_EQ(game.ChosenLevel(), 1);
        EXPECT_EQ(game.GameTicks, 150);
    }
}

// SetLevel is ignored while a game runs, paused or not, and the level chosen before persists into
// the next game. The first tick of that game shows 300 - 1 = 299.
TEST_F(PuppyGameTest, LevelStaysFromGameToGameAndNeverChangesMidGame) {
    game.SetLevel(3);
    game.Start();
    EXPECT_TRUE(game.SetLevel(1).empty());
    game.Pause();
    EXPECT_TRUE(game.SetLevel(2).empty());
    EXPECT_EQ(game.GameTicks, 300);
    EXPECT_EQ(game.ChosenLevel(), 3);
    game.Pause();
    game.Stop();
    game.Start();
    EXPECT_EQ(Tick().back(), Effect{ShowScore{Texts(299, 0, 0, 0, 0)}});
}

} // namespace
