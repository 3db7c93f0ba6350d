#include "puppy/PuppyGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace puppy {

// Readable failure messages for effect lists.
void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
void PrintTo(const DrawPicture& e, std::ostream* os) {
    *os << "draw " << (e.picture == Picture::Live ? "Live" : "Dead") << " at ";
    PrintTo(e.at, os);
}
void PrintTo(const ClearRect& e, std::ostream* os) {
    *os << "clear " << e.width << "x" << e.height << " at ";
    PrintTo(e.at, os);
}
void PrintTo(const WriteLabels& e, std::ostream* os) {
    const auto& t = e.texts;
    *os << "labels time " << t.TimeLabel << " escaped " << t.EscapedLabel << " caught "
        << t.HitsLabel << " misses " << t.MissLabel << " score " << t.ScoreLabel;
}
void PrintTo(const SetTimer& e, std::ostream* os) { *os << "timer " << (e.enabled ? "on" : "off"); }
void PrintTo(const EnableButton& e, std::ostream* os) {
    const char* names[] = {"New1", "Options1", "Stop1"};
    *os << (e.enabled ? "enable " : "disable ") << names[static_cast<int>(e.button)];
}
void PrintTo(const SetPauseCaption& e, std::ostream* os) { *os << "Pause1 " << e.caption; }
void PrintTo(const ShowGameOverMarks& e, std::ostream* os) {
    *os << (e.visible ? "show" : "hide") << " game-over marks";
}
void PrintTo(const PlayStrikeSound&, std::ostream* os) { *os << "strike sound"; }
void PrintTo(const SetCursor& e, std::ostream* os) { *os << "cursor " << e.cursor; }
void PrintTo(const TickLevelItem& e, std::ostream* os) { *os << "tick N" << e.level; }

} // namespace puppy

namespace {

using namespace puppy;
using Effect = Effects::value_type;

// Picks no hole at any level: 5 modulo 9, 15 and 20 is 5.
constexpr std::int32_t NoSpawn = 5;

Point Inside(int hole, int dx = 16, int dy = 16) {
    return {HolePos[hole].X + dx, HolePos[hole].Y + dy};
}

ScoreTexts Texts(int timeLeft, int escaped, int caught, int misses, int score) {
    return {std::to_string(timeLeft), std::to_string(escaped), std::to_string(caught),
            std::to_string(misses), std::to_string(score)};
}

const Effects StopEffects{SetTimer{false}, ShowGameOverMarks{true},
                          EnableButton{Button::New1, true}, EnableButton{Button::Options1, true},
                          EnableButton{Button::Stop1, false}};

Effects Concat(Effects a, const Effects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool WritesLabels(const Effects& effects) {
    return std::any_of(effects.begin(), effects.end(),
                       [](const Effect& e) { return std::holds_alternative<WriteLabels>(e); });
}

class PuppyGameTest : public ::testing::Test {
  protected:
    void SetUp() override { game.FormCreate(); }

    Effects Tick(std::int32_t value = NoSpawn) { return game.Timer1Timer(value); }
    void TickTimes(int n) {
        for (int i = 0; i < n; ++i) {
            Tick();
        }
    }
    // Runs the game until the next tick is number `tick`.
    void TickUntilBefore(int tick) { TickTimes(tick - 1 - game.Ticks); }
    Effects Strike(Point p) { return game.FormMouseDown(p.X, p.Y); }

    PuppyGame game;
};

TEST_F(PuppyGameTest, CreationSetsLevelOneWithNoGameAndTheMallet) {
    PuppyGame fresh;
    EXPECT_EQ(fresh.FormCreate(), (Effects{SetCursor{crMalet}}));
    EXPECT_TRUE(fresh.GameOver);
    EXPECT_FALSE(fresh.Paused);
    EXPECT_EQ(fresh.GameTicks, 150);
    EXPECT_EQ(fresh.StayTicks, 10);
    EXPECT_EQ(fresh.SpawnRange, 20);
    EXPECT_EQ(fresh.LevelItem(), 1);
    EXPECT_EQ(fresh.Ticks, 0);
    EXPECT_EQ(fresh.Score, 0);
}

TEST_F(PuppyGameTest, ControlsFollowTheStateTable) {
    struct Row {
        const char* state;
        std::function<void(PuppyGame&)> reach;
        bool gameOver, paused, timer, new1;
        std::string pauseCaption;
        bool options1, stop1, marks;
    };
    const std::vector<Row> rows = {
        {"idle", [](PuppyGame&) {}, true, false, false, true, "暂停", true, true, false},
        {"running", [](PuppyGame& g) { g.New1Click(); }, false, false, true, false, "暂停", false,
         true, false},
        {"paused",
         [](PuppyGame& g) {
             g.New1Click();
             g.Pause1Click();
         },
         false, true, false, false, "继续", false, false, false},
        {"resumed",
         [](PuppyGame& g) {
             g.New1Click();
             g.Pause1Click();
             g.Pause1Click();
         },
         false, false, true, false, "暂停", false, true, false},
        {"over by stop",
         [](PuppyGame& g) {
             g.New1Click();
             g.Stop1Click();
         },
         true, false, false, true, "暂停", true, false, true},
        {"over by time",
         [](PuppyGame& g) {
             g.New1Click();
             for (int i = 0; i < 150; ++i) {
                 g.Timer1Timer(NoSpawn);
             }
         },
         true, false, false, true, "暂停", true, false, true},
        {"over at once", [](PuppyGame& g) { g.Stop1Click(); }, true, false, false, true, "暂停",
         true, false, true},
        {"started again",
         [](PuppyGame& g) {
             g.Stop1Click();
             g.New1Click();
         },
         false, false, true, false, "暂停", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        PuppyGame g;
        g.FormCreate();
        row.reach(g);
        EXPECT_EQ(g.GameOver, row.gameOver);
        EXPECT_EQ(g.Paused, row.paused);
        EXPECT_EQ(g.Timer1Enabled(), row.timer);
        EXPECT_EQ(g.New1Enabled(), row.new1);
        EXPECT_EQ(g.Pause1Caption(), row.pauseCaption);
        EXPECT_EQ(g.Options1Enabled(), row.options1);
        EXPECT_EQ(g.Stop1Enabled(), row.stop1);
        EXPECT_EQ(g.GameOverMarksShown(), row.marks);
    }
}

// --- Start ---

TEST_F(PuppyGameTest, StartResetsEverythingButLeavesTheLabels) {
    game.New1Click();
    Tick(0);
    Strike(Inside(0));
    Strike({0, 0});
    TickTimes(30);
    game.Stop1Click();

    const Effects effects = game.New1Click();
    EXPECT_EQ(effects,
              (Effects{SetTimer{true}, ShowGameOverMarks{false}, EnableButton{Button::New1, false},
                       EnableButton{Button::Options1, false}, EnableButton{Button::Stop1, true}}));
    EXPECT_FALSE(game.GameOver);
    EXPECT_EQ(game.Ticks, 0);
    EXPECT_EQ(game.WriteScore(), Texts(150, 0, 0, 0, 0));
    for (const Hole& hole : game.Holes) {
        EXPECT_EQ(hole, Hole{});
    }
}

TEST_F(PuppyGameTest, StartIsIgnoredWhileAGameRuns) {
    game.New1Click();
    TickTimes(7);
    game.Pause1Click();
    EXPECT_TRUE(game.New1Click().empty());
    EXPECT_EQ(game.Ticks, 7);
    EXPECT_TRUE(game.Paused);
}

// --- Tick ---

TEST_F(PuppyGameTest, FirstTickShowsTheTimeLeftInTicks) {
    struct Case {
        int level;
        int timeLeft;
    };
    for (const Case c : {Case{1, 149}, Case{2, 199}, Case{3, 299}}) {
        SCOPED_TRACE(c.level);
        PuppyGame g;
        g.FormCreate();
        Effects (PuppyGame::*items[])() = {&PuppyGame::N1Click, &PuppyGame::N2Click,
                                           &PuppyGame::N3Click};
        (g.*items[c.level - 1])();
        g.New1Click();
        EXPECT_EQ(g.Timer1Timer(NoSpawn), (Effects{WriteLabels{Texts(c.timeLeft, 0, 0, 0, 0)}}));
    }
}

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
        g.FormCreate();
        if (c.level == 2) {
            g.N2Click();
        } else if (c.level == 3) {
            g.N3Click();
        }
        g.New1Click();
        Effects expected;
        if (c.hole >= 0) {
            expected.push_back(DrawPicture{Picture::Live, HolePos[c.hole]});
        }
        expected.push_back(WriteLabels{Texts(g.GameTicks - 1, 0, 0, 0, 0)});
        EXPECT_EQ(g.Timer1Timer(c.value), expected);
        for (int i = 0; i < HoleCount; ++i) {
            EXPECT_EQ(g.Holes[i].Expiry, i == c.hole ? 1 + g.StayTicks : 0) << "hole " << i;
        }
    }
}

TEST_F(PuppyGameTest, AnOccupiedHoleGetsNoSecondPuppy) {
    game.New1Click();
    Tick(2);
    EXPECT_EQ(Tick(2), (Effects{WriteLabels{Texts(148, 0, 0, 0, 0)}}));
    EXPECT_EQ(game.Holes[2], (Hole{11, false}));
    Strike(Inside(2));
    EXPECT_EQ(Tick(2), (Effects{WriteLabels{Texts(147, 0, 1, 0, 5)}}));
    EXPECT_EQ(game.Holes[2], (Hole{22, true}));
}

TEST_F(PuppyGameTest, PuppyStaysStayTicksThenEscapesAtACostOfOne) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        PuppyGame g;
        g.FormCreate();
        if (level == 2) {
            g.N2Click();
        } else if (level == 3) {
            g.N3Click();
        }
        g.New1Click();
        g.Timer1Timer(NoSpawn);
        g.Timer1Timer(3); // tick 2 brings a puppy to hole 3
        for (int t = 3; t <= 2 + g.StayTicks; ++t) {
            EXPECT_EQ(g.Timer1Timer(NoSpawn).size(), 1u) << "only the labels at tick " << t;
        }
        const Effects removal = g.Timer1Timer(NoSpawn);
        EXPECT_EQ(removal, (Effects{ClearRect{HolePos[3], 32, 32},
                                    WriteLabels{Texts(g.GameTicks - g.Ticks, 1, 0, 0, -1)}}));
        EXPECT_EQ(g.Ticks, 3 + g.StayTicks);
        EXPECT_EQ(g.Holes[3], (Hole{0, false}));
    }
}

TEST_F(PuppyGameTest, PuppyCanBeStruckUntilTheTickThatRemovesIt) {
    // Level 1: a puppy from tick 2 is on the field until tick 13 removes it.
    for (int strikeTick : {2, 6, 12}) {
        SCOPED_TRACE(strikeTick);
        PuppyGame g;
        g.FormCreate();
        g.New1Click();
        g.Timer1Timer(NoSpawn);
        g.Timer1Timer(1);
        while (g.Ticks < strikeTick) {
            g.Timer1Timer(NoSpawn);
        }
        g.FormMouseDown(Inside(1).X, Inside(1).Y);
        EXPECT_EQ(g.Caught, 1);
        EXPECT_EQ(g.Misses, 0);
    }
    game.New1Click();
    Tick(NoSpawn);
    Tick(1);
    TickTimes(11); // tick 13 removes it
    Strike(Inside(1));
    EXPECT_EQ(game.Caught, 0);
    EXPECT_EQ(game.Misses, 1);
    EXPECT_EQ(game.Escaped, 1);
    EXPECT_EQ(game.Score, -3);
}

TEST_F(PuppyGameTest, SpawnComesBeforeSweep) {
    game.New1Click();
    Tick(0); // tick 1: hole 0 until tick 11
    TickTimes(10);
    // Tick 12 picks hole 0, which is still occupied until the sweep of the same tick.
    EXPECT_EQ(Tick(0),
              (Effects{ClearRect{HolePos[0], 32, 32}, WriteLabels{Texts(138, 1, 0, 0, -1)}}));
    EXPECT_EQ(game.Holes[0].Expiry, 0);
    EXPECT_EQ(Tick(0), (Effects{DrawPicture{Picture::Live, HolePos[0]},
                                WriteLabels{Texts(137, 1, 0, 0, -1)}}));
    EXPECT_EQ(game.Holes[0].Expiry, 23);
}

TEST_F(PuppyGameTest, HolesEmptyingInOneTickGoInHoleOrderAndOnlyEscapesCost) {
    game.New1Click();
    Tick(4);
    Tick();
    Strike(Inside(4)); // dead picture until tick 22
    TickUntilBefore(12);
    Tick(1); // live puppy until tick 22
    TickUntilBefore(23);
    EXPECT_EQ(Tick(), (Effects{ClearRect{HolePos[1], 32, 32}, ClearRect{HolePos[4], 32, 32},
                               WriteLabels{Texts(127, 1, 1, 0, 4)}}));
}

TEST_F(PuppyGameTest, FinalTickRunsInFullThenEndsTheGame) {
    game.New1Click();
    TickUntilBefore(139);
    Tick(0); // tick 139: hole 0 until tick 149, leaves at tick 150
    Tick(3); // tick 140: hole 3, struck: dead picture until tick 160
    Strike(Inside(3));
    Tick(1); // tick 141: hole 1, struck: dead picture until tick 161
    Strike(Inside(1));
    TickUntilBefore(150);
    ASSERT_EQ(game.Ticks, 149);
    ASSERT_TRUE(game.Timer1Enabled());

    const Effects last = Tick(2); // a puppy still comes in the last tick
    const Effects expected =
        Concat({DrawPicture{Picture::Live, HolePos[2]}, ClearRect{HolePos[0], 32, 32},
                WriteLabels{Texts(0, 1, 2, 0, 9)}},
               Concat(StopEffects, {ClearRect{HolePos[1], 32, 32}, ClearRect{HolePos[2], 32, 32},
                                    ClearRect{HolePos[3], 32, 32}}));
    EXPECT_EQ(last, expected);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.Ticks, 150);
    // Cleared from the field, but the holes keep their values until the next start.
    EXPECT_EQ(game.Holes[1], (Hole{161, true}));
    EXPECT_EQ(game.Holes[2], (Hole{160, false}));
    EXPECT_EQ(game.Holes[3], (Hole{160, true}));
    EXPECT_EQ(game.Escaped, 1);

    EXPECT_TRUE(Tick(0).empty()) << "no tick after the end";
    EXPECT_EQ(game.Ticks, 150);
}

// --- Strike ---

TEST_F(PuppyGameTest, StrikeGeometryIsStrictOnTheFirstRowAndColumn) {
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
            g.FormCreate();
            g.New1Click();
            g.Timer1Timer(hole);
            const Point p = Inside(hole, c.dx, c.dy);
            const Effects effects = g.FormMouseDown(p.X, p.Y);
            Effects expected{SetCursor{crMaletDown}, PlayStrikeSound{}};
            if (c.hit) {
                expected.push_back(DrawPicture{Picture::Dead, HolePos[hole]});
                expected.push_back(WriteLabels{Texts(149, 0, 1, 0, 5)});
            } else {
                expected.push_back(WriteLabels{Texts(149, 0, 0, 1, -2)});
            }
            EXPECT_EQ(effects, expected);
            EXPECT_EQ(g.Holes[hole], (c.hit ? Hole{21, true} : Hole{11, false}));
        }
    }
}

TEST_F(PuppyGameTest, StrikeOnAStruckPictureOrAnEmptyHoleIsAMiss) {
    game.New1Click();
    Tick(0);
    Strike(Inside(0));
    EXPECT_EQ(Strike(Inside(0)), (Effects{SetCursor{crMaletDown}, PlayStrikeSound{},
                                          WriteLabels{Texts(149, 0, 1, 1, 3)}}));
    EXPECT_EQ(game.Holes[0], (Hole{21, true})) << "a second strike does not prolong it";
    Strike(Inside(4));
    EXPECT_EQ(game.WriteScore(), Texts(149, 0, 1, 2, 1));
}

TEST_F(PuppyGameTest, TwoMissesAtTheStartShowMinusFour) {
    game.New1Click();
    Strike({120, 60});
    const Effects second = Strike({5, 300});
    EXPECT_EQ(second.back(), Effect{WriteLabels{Texts(150, 0, 0, 2, -4)}});
    EXPECT_EQ(game.Score, -4);
}

TEST_F(PuppyGameTest, StrikeWithoutARunningGameOnlyMovesTheMalletAndSounds) {
    struct Case {
        const char* state;
        std::function<void(PuppyGame&)> reach;
    };
    const std::vector<Case> cases = {
        {"idle", [](PuppyGame&) {}},
        {"paused with a puppy",
         [](PuppyGame& g) {
             g.New1Click();
             g.Timer1Timer(2);
             g.Pause1Click();
         }},
        {"over with a puppy left",
         [](PuppyGame& g) {
             g.New1Click();
             g.Timer1Timer(2);
             g.Stop1Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PuppyGame g;
        g.FormCreate();
        c.reach(g);
        const PuppyGame before = g;
        for (const Point p : {Inside(2), Point{0, 0}}) {
            EXPECT_EQ(g.FormMouseDown(p.X, p.Y),
                      (Effects{SetCursor{crMaletDown}, PlayStrikeSound{}}));
            EXPECT_EQ(g.FormMouseUp(), (Effects{SetCursor{crMalet}}));
        }
        EXPECT_EQ(g.Score, before.Score);
        EXPECT_EQ(g.Caught, before.Caught);
        EXPECT_EQ(g.Misses, before.Misses);
        EXPECT_EQ(g.Holes, before.Holes);
    }
}

TEST_F(PuppyGameTest, EveryPointOfTheFieldHitsAtMostOnePuppy) {
    game.New1Click();
    for (int hole = 0; hole < HoleCount; ++hole) {
        Tick(hole);
    }
    int hitPoints = 0;
    for (int y = 0; y < 325; ++y) {
        for (int x = 0; x < 245; ++x) {
            PuppyGame g = game;
            g.FormMouseDown(x, y);
            ASSERT_LE(g.Caught, 1) << x << ", " << y;
            hitPoints += g.Caught;
        }
    }
    EXPECT_EQ(hitPoints, HoleCount * 31 * 31);
}

// --- Stop ---

TEST_F(PuppyGameTest, StopRightAfterCreationShowsGameOver) {
    EXPECT_EQ(game.Stop1Click(), StopEffects);
    EXPECT_TRUE(game.GameOver);
    EXPECT_EQ(game.Ticks, 150);
    EXPECT_FALSE(game.Stop1Enabled());
    EXPECT_TRUE(game.Stop1Click().empty()) << "结束 is now disabled";
}

TEST_F(PuppyGameTest, StopClearsShownPicturesAndLeavesTheLabels) {
    game.New1Click();
    Tick(3);
    Tick(0);
    Strike(Inside(0));
    TickTimes(5);
    const ScoreTexts lastWritten = game.WriteScore();

    const Effects effects = game.Stop1Click();
    EXPECT_EQ(effects,
              Concat(StopEffects, {ClearRect{HolePos[0], 32, 32}, ClearRect{HolePos[3], 32, 32}}));
    EXPECT_FALSE(WritesLabels(effects)) << "the time label keeps " << lastWritten.TimeLabel;
    EXPECT_EQ(lastWritten.TimeLabel, "143");
    EXPECT_EQ(game.Ticks, 150);
    EXPECT_EQ(game.Score, 5) << "puppies left on the field at the end cost nothing";
    EXPECT_TRUE(Tick(1).empty());
}

// --- Pause ---

TEST_F(PuppyGameTest, PauseTogglesTimerStopAndCaption) {
    game.New1Click();
    TickTimes(3);
    EXPECT_EQ(game.Pause1Click(), (Effects{SetPauseCaption{"继续"},
                                           EnableButton{Button::Stop1, false}, SetTimer{false}}));
    EXPECT_TRUE(Tick(0).empty());
    EXPECT_TRUE(game.Stop1Click().empty());
    EXPECT_EQ(game.Ticks, 3);
    EXPECT_EQ(game.Pause1Click(), (Effects{SetPauseCaption{"暂停"},
                                           EnableButton{Button::Stop1, true}, SetTimer{true}}));
    Tick();
    EXPECT_EQ(game.Ticks, 4);
}

TEST_F(PuppyGameTest, PauseDoesNothingWithoutAGame) {
    EXPECT_TRUE(game.Pause1Click().empty());
    game.Stop1Click();
    EXPECT_TRUE(game.Pause1Click().empty());
    EXPECT_FALSE(game.Paused);
    EXPECT_FALSE(game.Timer1Enabled());
}

TEST_F(PuppyGameTest, MinimiseAndRestoreEachToggle) {
    game.New1Click();
    game.Pause1Click(); // minimise
    EXPECT_TRUE(game.Paused);
    game.Pause1Click(); // restore
    EXPECT_FALSE(game.Paused);
    // After the player's own pause, minimising resumes and restoring pauses again.
    game.Pause1Click();
    game.Pause1Click();
    EXPECT_FALSE(game.Paused);
    EXPECT_TRUE(game.Timer1Enabled());
    game.Pause1Click();
    EXPECT_TRUE(game.Paused);
    EXPECT_FALSE(game.Timer1Enabled());
}

// --- Keyboard ---

TEST_F(PuppyGameTest, SpaceStartsOrPausesOtherKeysDoNothing) {
    const Effects start = PuppyGame(game).New1Click();
    EXPECT_EQ(game.FormKeyPress(u' '), start);
    EXPECT_FALSE(game.GameOver);
    EXPECT_TRUE(game.FormKeyPress(u'a').empty());
    EXPECT_TRUE(game.FormKeyPress(u'\r').empty());
    game.FormKeyPress(u' ');
    EXPECT_TRUE(game.Paused);
    game.FormKeyPress(u' ');
    EXPECT_FALSE(game.Paused);
    game.Stop1Click();
    EXPECT_EQ(game.FormKeyPress(u' '), start) << "space starts the next game";
}

// --- Levels ---

TEST_F(PuppyGameTest, LevelItemsSetTheLevelTable) {
    struct Case {
        Effects (PuppyGame::*item)();
        int level, gameTicks, stayTicks, spawnRange;
    };
    const std::vector<Case> cases = {
        {&PuppyGame::N2Click, 2, 200, 8, 15},
        {&PuppyGame::N3Click, 3, 300, 3, 9},
        {&PuppyGame::N1Click, 1, 150, 10, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ((game.*c.item)(), (Effects{TickLevelItem{c.level}}));
        EXPECT_EQ(game.LevelItem(), c.level);
        EXPECT_EQ(game.GameTicks, c.gameTicks);
        EXPECT_EQ(game.StayTicks, c.stayTicks);
        EXPECT_EQ(game.SpawnRange, c.spawnRange);
    }
}

TEST_F(PuppyGameTest, LevelStaysFromGameToGameAndNeverChangesMidGame) {
    game.N3Click();
    game.New1Click();
    EXPECT_TRUE(game.N1Click().empty());
    game.Pause1Click();
    EXPECT_TRUE(game.N2Click().empty());
    EXPECT_EQ(game.GameTicks, 300);
    EXPECT_EQ(game.LevelItem(), 3);
    game.Pause1Click();
    game.Stop1Click();
    game.New1Click();
    EXPECT_EQ(Tick().back(), Effect{WriteLabels{Texts(299, 0, 0, 0, 0)}});
}

} // namespace
