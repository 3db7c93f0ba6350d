#include "blocks/BrickGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace blocks {

// Readable failures: each effect by its name and fields.
void PrintTo(const Repaint& e, std::ostream* out) {
    *out << "Repaint{" << e.Area.Left << ',' << e.Area.Top << ',' << e.Area.Right << ','
         << e.Area.Bottom << '}';
}
// The menu item is printed as its underlying integer.
void PrintTo(const EnableItem& e, std::ostream* out) {
    *out << "EnableItem{" << static_cast<int>(e.Item) << ',' << e.Enabled << '}';
}
void PrintTo(const CheckItem& e, std::ostream* out) {
    *out << "CheckItem{" << static_cast<int>(e.Item) << ',' << e.Checked << '}';
}
void PrintTo(const RunTimer& e, std::ostream* out) { *out << "RunTimer{" << e.Running << '}'; }
void PrintTo(const SetTimerInterval& e, std::ostream* out) {
    *out << "SetTimerInterval{" << e.Ms << '}';
}
void PrintTo(const OpenMusic&, std::ostream* out) { *out << "OpenMusic"; }
void PrintTo(const CloseMusic&, std::ostream* out) { *out << "CloseMusic"; }
void PrintTo(const ShowGameOver& e, std::ostream* out) {
    *out << "ShowGameOver{" << e.Score << ',' << e.AreaText << ',' << e.LevelText << '}';
}

} // namespace blocks

namespace {

using blocks::BrickBoard;
using blocks::BrickGame;
using blocks::CheckItem;
using blocks::CloseMusic;
using blocks::Effects;
using blocks::EnableItem;
using blocks::MenuItem;
using blocks::OpenMusic;
using blocks::Repaint;
using blocks::RunTimer;
using blocks::SetTimerInterval;
using blocks::ShowGameOver;

// Pixel rectangles expected in Repaint effects. Well spans 300 x 360 pixels from (10,10), the size
// every well setting keeps.
const core::Rect Whole{0, 0, 567, 382};
const core::Rect Playfield{10, 10, 450, 380};
const core::Rect NextBrick{330, 10, 450, 170};
const core::Rect ScoreLine{330, 190, 450, 210};
const core::Rect Well{10, 10, 310, 370};

// A clock reading at which the board draws the brick type wanted.
std::uint32_t ClockForType(std::int32_t type) {
    // Scans readings upward from 0, building a new board each time because the board draws its
    // preview at construction. There is no upper bound; the first match is returned.
    for (std::uint32_t ms = 0;; ++ms) {
        if (BrickBoard([ms] { return ms; }).NextType() == type)
            return ms;
    }
}

// A game whose bricks are all I bricks: four cells in column 5.
struct Game {
    // The clock always returns the same reading, so every draw yields type 1.
    Game() : game([ms = ClockForType(1)] { return ms; }) {}

    // Fills each column of the current well width.
    void FillRow(std::int32_t row) {
        for (std::int32_t col = 0; col < game.Board().Cols(); ++col)
            game.Board().SetCell(row, col, 1);
    }
    // Columns 4 to 6 full from row 2 down: the next brick cannot come in.
    void BlockTheEntry() {
        // (4,5) lies under the I's bottom cell at placement, so the brick rests at once with a
        // cell in row 0, which ends the game.
        for (std::int32_t row = 2; row < game.Board().Rows(); ++row)
            for (std::int32_t col = 4; col <= 6; ++col)
                game.Board().SetCell(row, col, 1);
    }
    // Checks only the rows and columns in play.
    bool WellEmpty() const {
        for (std::int32_t row = 0; row < game.Board().Rows(); ++row)
            for (std::int32_t col = 0; col < game.Board().Cols(); ++col)
                if (game.Board().Cell(row, col) != 0)
                    return false;
        return true;
    }

    BrickGame game;
};

// The rectangle repainted for a cell of the well: five pixels wider on the right.
Repaint CellArea(std::int32_t row, std::int32_t col, std::int32_t size) {
    // Example: row 0, column 5 with 30-pixel cells gives {160, 10, 195, 40}.
    return {{10 + col * size, 10 + row * size, 15 + (col + 1) * size, 10 + (row + 1) * size}};
}

// The run state and the items through start, pause, resume, restart and stop, with the
// exact effects of each verb.
TEST(BlocksGame, StartPauseAndStopDriveTheItemsAndTheTimer) {
    // Each step names a verb, the exact effects expected in order, and the Idle, Paused and
    // TimerRunning values expected afterwards.
    struct Step {
        const char* what;
        std::function<Effects(BrickGame&)> verb;
        Effects effects;
        bool idle, paused, timer;
    };
    const EnableItem pauseOn{MenuItem::Pause, true}, pauseOff{MenuItem::Pause, false};
    const EnableItem stopOn{MenuItem::Stop, true}, stopOff{MenuItem::Stop, false};
    // The steps run in order on one game, so each expects the state left by the one before. A
    // start from a paused game omits the play-area repaint, while a start in a running game
    // restarts and includes it.
    const Step steps[] = {
        {"the window opens",
         [](BrickGame& g) { return g.Open(); },
         {stopOff, pauseOff, CheckItem{MenuItem::Grid, true}},
         true,
         false,
         false},
        {"pause while idle", [](BrickGame& g) { return g.Pause(); }, {}, true, false, false},
        {"stop while idle", [](BrickGame& g) { return g.Stop(); }, {}, true, false, false},
        {"start",
         [](BrickGame& g) { return g.Start(); },
         {stopOn, pauseOn, Repaint{Playfield}, RunTimer{true}},
         false,
         false,
         true},
        {"pause",
         [](BrickGame& g) { return g.Pause(); },
         {pauseOff, RunTimer{false}, stopOn},
         false,
         true,
         false},
        {"pause while paused", [](BrickGame& g) { return g.Pause(); }, {}, false, true, false},
        {"start resumes without a repaint",
         [](BrickGame& g) { return g.Start(); },
         {stopOn, pauseOn, RunTimer{true}},
         false,
         false,
         true},
        {"start in a running game",
         [](BrickGame& g) { return g.Start(); },
         {stopOn, pauseOn, Repaint{Playfield}, RunTimer{true}},
         false,
         false,
         true},
        {"stop",
         [](BrickGame& g) { return g.Stop(); },
         {Repaint{Playfield}, RunTimer{false}, pauseOff, stopOff},
         true,
         false,
         false},
        {"start",
         [](BrickGame& g) { return g.Start(); },
         {stopOn, pauseOn, Repaint{Playfield}, RunTimer{true}},
         false,
         false,
         true},
        {"pause",
         [](BrickGame& g) { return g.Pause(); },
         {pauseOff, RunTimer{false}, stopOn},
         false,
         true,
         false},
        {"stop while paused",
         [](BrickGame& g) { return g.Stop(); },
         {Repaint{Playfield}, RunTimer{false}, pauseOff, stopOff},
         true,
         false,
         false},
    };
    Game g;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.verb(g.game), step.effects);
        EXPECT_EQ(g.game.Idle(), step.idle);
        EXPECT_EQ(g.game.Paused(), step.paused);
        EXPECT_EQ(g.game.TimerRunning(), step.timer);
        // Pause is enabled only while the game runs unpaused, and Stop whenever the game is not
        // idle.
        EXPECT_EQ(g.game.PauseEnabled(), !step.idle && !step.paused);
        EXPECT_EQ(g.game.StopEnabled(), !step.idle);
    }
}

TEST(BlocksGame, StartKeepsTheBoardAndRestartsTheScoreUnlessItResumes) {
    Game g;
    g.game.Start();
    g.FillRow(11);
    g.game.StepDown(); // a full row goes even before the first brick
    ASSERT_EQ(g.game.Board().Score(), 100);
    g.game.Board().SetCell(11, 3, 1);
    // Snapshot of the grid, including the extra cell, to compare after the restart.
    const BrickBoard::Grid board = g.game.Board().Board();

    g.game.Pause();
    // This Start resumes the paused game.
    g.game.Start();
    EXPECT_EQ(g.game.Board().Score(), 100) << "resuming keeps the score";
    g.game.Start();
    EXPECT_EQ(g.game.Board().Score(), 0) << "a start in mid-game starts the score again";
    EXPECT_EQ(g.game.Board().Board(), board) << "and keeps the board";

    g.game.Stop();
    // Stop empties the well.
    EXPECT_TRUE(g.WellEmpty());
}

// The wait is set at each step from the level, before the step; a new level waits for the
// next step. The first step comes after a second.
TEST(BlocksGame, EachStepSetsTheWaitOfTheLevel) {
    Game g;
    EXPECT_EQ(g.game.TimerIntervalMs(), 1000);
    g.game.Start();
    EXPECT_EQ(g.game.TimerIntervalMs(), 1000);
    const std::int32_t waits[] = {1500, 1300, 1100, 900, 700, 500, 300, 100};
    for (std::int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const std::int32_t before = g.game.TimerIntervalMs();
        // SetLevel only repaints the window and leaves the wait unchanged. The next Tick's first
        // effect sets the level's interval.
        EXPECT_EQ(g.game.SetLevel(level), (Effects{Repaint{Whole}}));
        EXPECT_EQ(g.game.TimerIntervalMs(), before);
        const Effects step = g.game.Tick();
        ASSERT_FALSE(step.empty());
        EXPECT_EQ(step.front(), (Effects::value_type{SetTimerInterval{waits[level]}}));
        EXPECT_EQ(g.game.TimerIntervalMs(), waits[level]);
    }
    g.game.Stop();
    g.game.Start();
    EXPECT_EQ(g.game.TimerIntervalMs(), 100) << "a new game keeps the last wait";
}

// What a step repaints: the brick's cells before and after, the next brick when one is
// placed, the well and the score when rows go.
TEST(BlocksGame, StepsRepaintTheCellsTheyChange) {
    struct Case {
        const char* what;
        std::function<void(Game&)> setUp;
        std::function<Effects(BrickGame&)> verb;
        Effects effects;
    };
    // An I brick in column 5, rows 0 to 3 of the 12 x 10 well (30-pixel cells), and in the
    // 18 x 15 well (20-pixel cells).
    auto placed = [](Game& g) { g.game.Start(), g.game.Tick(); };
    auto placedSmall = [](Game& g) { g.game.SetSize(1), g.game.Start(), g.game.Tick(); };
    auto column = [](std::int32_t col, std::int32_t first, std::int32_t size) {
        Effects cells;
        for (std::int32_t row = first; row < first + 4; ++row)
            cells.emplace_back(CellArea(row, col, size));
        return cells;
    };
    // The brick before the first one comes in: four cells in the corner.
    const Effects corner(4, CellArea(0, 0, 30));
    auto join = [](std::vector<Effects> parts) {
        Effects all;
        for (const Effects& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Each case runs on a fresh Game. A move repaints the brick's four old cells and then its four
    // new ones, and a step first sets the 1100 ms interval of the default level 2. Before the
    // first placement all four brick cells are (0,0), which is why the corner repaints. A landing
    // press repaints rows 8..11 as both old and new cells, then the well and the score line.
    const Case cases[] = {
        {"the first brick comes in", [](Game& g) { g.game.Start(); },
         [](BrickGame& game) { return game.Tick(); },
         join({{SetTimerInterval{1100}}, corner, column(5, 0, 30), {Repaint{NextBrick}}})},
        {"left", placed, [](BrickGame& game) { return game.MoveLeft(); },
         join({column(5, 0, 30), column(4, 0, 30)})},
        {"right", placed, [](BrickGame& game) { return game.MoveRight(); },
         join({column(5, 0, 30), column(6, 0, 30)})},
        {"down", placed, [](BrickGame& game) { return game.StepDown(); },
         join({column(5, 0, 30), column(5, 1, 30)})},
        {"a step", placed, [](BrickGame& game) { return game.Tick(); },
         join({{SetTimerInterval{1100}}, column(5, 0, 30), column(5, 1, 30)})},
        {"a turn lays the I flat in row 1", placed, [](BrickGame& game) { return game.Rotate(); },
         join({column(5, 0, 30),
               {CellArea(1, 4, 30), CellArea(1, 5, 30), CellArea(1, 6, 30), CellArea(1, 7, 30)}})},
        {"left in the smaller cells", placedSmall, [](BrickGame& game) { return game.MoveLeft(); },
         join({column(5, 0, 20), column(4, 0, 20)})},
        {"a landing that removes rows",
         [](Game& g) {
             g.game.Start(), g.game.Tick();
             for (std::int32_t col = 0; col < 10; ++col)
                 if (col != 5)
                     g.game.Board().SetCell(11, col, 1), g.game.Board().SetCell(10, col, 1);
             for (int i = 0; i < 8; ++i) // to rows 8 to 11
                 g.game.StepDown();
         },
         [](BrickGame& game) { return game.StepDown(); },
         join({column(5, 8, 30), column(5, 8, 30), {Repaint{Well}, Repaint{ScoreLine}}})},
        {"keys before the first game repaint the corner cell", [](Game&) {},
         [](BrickGame& game) { return game.MoveLeft(); }, join({corner, corner})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g;
        c.setUp(g);
        EXPECT_EQ(c.verb(g.game), c.effects);
    }
}

TEST(BlocksGame, GameOverShowsTheScoreWithEverythingOffThenEmptiesTheWell) {
    Game g;
    g.game.Start();
    // Three full rows and then two, each removed by a press while no brick is falling: 900 + 400 =
    // 1300.
    for (std::int32_t rows : {3, 2}) {
        for (std::int32_t r = 0; r < rows; ++r)
            g.FillRow(11 - r);
        g.game.StepDown();
    }
    ASSERT_EQ(g.game.Board().Score(), 1300);
    g.BlockTheEntry();

    const Effects step = g.game.Tick();
    // The game-over effects come last, after whatever the step repainted.
    ASSERT_GE(step.size(), 4u);
    const Effects ending(step.end() - 4, step.end());
    EXPECT_EQ(ending, (Effects{RunTimer{false}, EnableItem{MenuItem::Stop, false},
                               EnableItem{MenuItem::Pause, false},
                               ShowGameOver{1300, "12行10列", "第三级: AAA级"}}));
    EXPECT_FALSE(g.game.Idle()) << "the well stays full while the message shows";
    EXPECT_FALSE(g.WellEmpty());
    EXPECT_FALSE(g.game.TimerRunning());
    EXPECT_FALSE(g.game.PauseEnabled());
    EXPECT_FALSE(g.game.StopEnabled());
    // With the game over, Pause and Stop produce no effects.
    EXPECT_TRUE(g.game.Pause().empty());
    EXPECT_TRUE(g.game.Stop().empty());

    // EndGame repaints the window and empties the well, but the score stays.
    EXPECT_EQ(g.game.EndGame(), (Effects{Repaint{Whole}}));
    EXPECT_TRUE(g.game.Idle());
    EXPECT_TRUE(g.WellEmpty());
    EXPECT_EQ(g.game.Board().Score(), 1300) << "until the next start";

    // The next game's message uses the size and level set since then, and the score that Start
    // reset to 0.
    g.game.SetSize(3);
    g.game.SetLevel(7);
    g.game.Start();
    g.BlockTheEntry();
    EXPECT_EQ(core::EffectsOf<ShowGameOver>(g.game.Tick()),
              (std::vector<ShowGameOver>{{0, "30行25列", "第八级: 神影重现"}}));
}

TEST(BlocksGame, GridAndMusicToggleTheirItems) {
    struct Step {
        const char* what;
        std::function<Effects(BrickGame&)> verb;
        Effects effects;
        bool grid, music;
    };
    // Grid starts checked and music off. Each toggle flips its flag and checks its item, then
    // repaints the window or opens or closes the music. Close emits CloseMusic while music is on
    // and leaves the music flag set.
    const Step steps[] = {
        {"grid off",
         [](BrickGame& g) { return g.ToggleGrid(); },
         {CheckItem{MenuItem::Grid, false}, Repaint{Whole}},
         false,
         false},
        {"grid on",
         [](BrickGame& g) { return g.ToggleGrid(); },
         {CheckItem{MenuItem::Grid, true}, Repaint{Whole}},
         true,
         false},
        {"music on",
         [](BrickGame& g) { return g.ToggleMusic(); },
         {CheckItem{MenuItem::Music, true}, OpenMusic{}},
         true,
         true},
        {"music off",
         [](BrickGame& g) { return g.ToggleMusic(); },
         {CheckItem{MenuItem::Music, false}, CloseMusic{}},
         true,
         false},
        {"music on again",
         [](BrickGame& g) { return g.ToggleMusic(); },
         {CheckItem{MenuItem::Music, true}, OpenMusic{}},
         true,
         true},
        {"the window closes", [](BrickGame& g) { return g.Close(); }, {CloseMusic{}}, true, true},
        {"size", [](BrickGame& g) { return g.SetSize(2); }, {Repaint{Whole}}, true, true},
    };
    Game g;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.verb(g.game), step.effects);
        EXPECT_EQ(g.game.ShowGrid(), step.grid);
        EXPECT_EQ(g.game.MusicOn(), step.music);
        EXPECT_TRUE(g.game.Idle()) << "neither starts a game";
    }
}

} // namespace
