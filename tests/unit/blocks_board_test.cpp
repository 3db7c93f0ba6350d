/*
 * Unit tests for BrickBoard, the well model. They cover its defaults, the seven brick types and
 * their turn states, falling and landing, side moves, row removal and scoring, game over, well
 * sizes, levels, and the clock-seeded draw of the next brick. The Game fixture owns a clock value
 * that the board's clock callback reads, so setting it before each Tick chooses the type drawn for
 * the following brick. MsFor finds those clock values once by probing a separate board. Picture,
 * LowestCells and Shifted turn brick cells into pictures, landing indices and offset copies for
 * the expectations to compare.
 */
#include "blocks/BrickBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using blocks::BrickBoard;
using blocks::BrickCells;
using blocks::GridCell;
using blocks::TickResult;

// The first clock reading at which the model draws each type, found through the model.
std::uint32_t MsFor(int type) {
    // Computed once, on the first call. A throwaway board whose clock reads the loop variable
    // draws at each millisecond from 0 to 9999, and the first reading that yields each type from 1
    // to 7 is kept. Index 0 is never filled, and a type never drawn in that range would also stay
    // 0 because result is zero-initialised.
    static const std::array<std::uint32_t, 8> found = [] {
        std::array<std::uint32_t, 8> result{};
        std::array<bool, 8> seen{};
        std::uint32_t ms = 0;
        // The lambda captures ms by reference, so each DrawNextType in the loop below sees the
        // current loop value.
        BrickBoard probe([&ms] { return ms; });
        for (ms = 0; ms < 10000; ++ms) {
            const std::int32_t drawn = probe.DrawNextType();
            // The range check keeps a draw outside 1..7 from indexing past the arrays, and seen
            // stores only the first hit for each type.
            if (drawn >= 1 && drawn <= 7 && !seen[drawn]) {
                seen[drawn] = true;
                result[drawn] = ms;
            }
        }
        return result;
    }();
    return found[type];
}

// A model whose clock the test sets, so it decides which brick comes next.
struct Game {
    // now is declared before board, so it is initialised first and already holds the reading for
    // nextType when the board is built. The creation test shows the board drawing its preview at
    // construction. Copies are deleted because the clock lambda is bound to this object's now.
    explicit Game(int nextType = 1) : now(MsFor(nextType)), board([this] { return now; }) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One timer step; a brick placed now is followed by one of type `following`.
    TickResult Step(int following = 1) {
        // Setting the clock before Tick makes a placement during this tick draw `following` as the
        // next preview type.
        now = MsFor(following);
        return board.Tick();
    }
    // Each of these steps uses the default following type 1.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }
    // Calls a parameterless BrickBoard member such as MoveLeft or StepDown count times through a
    // pointer to member.
    void Repeat(void (BrickBoard::*operation)(), int count) {
        for (int i = 0; i < count; ++i) {
            (board.*operation)();
        }
    }
    // Sets each column of the row within the current well width to 1, except the gap columns.
    // Columns beyond Cols() are left as they are, and cells already set stay set.
    void FillRow(int row, std::vector<int> gaps = {}) {
        for (int col = 0; col < board.Cols(); ++col) {
            if (std::find(gaps.begin(), gaps.end(), col) == gaps.end()) {
                board.SetCell(row, col, 1);
            }
        }
    }
    // Counts every cell equal to 1 in the grid returned by Board(), including cells outside the
    // current rows and columns. The well-size tests rely on that to see cells kept while the well
    // is shrunk.
    int Occupied() const {
        int count = 0;
        for (const auto& row : board.Board()) {
            count += static_cast<int>(std::count(row.begin(), row.end(), 1));
        }
        return count;
    }
    // True when all four of the falling brick's cells hold 1 in the grid, meaning the brick is
    // written into the board itself.
    bool BrickWritten() const {
        return std::all_of(board.Brick().begin(), board.Brick().end(),
                           [this](const GridCell& c) { return board.Cell(c.Row, c.Col) == 1; });
    }

    // Read by the board's clock lambda on each call; the tests change it between steps.
    std::uint32_t now;
    BrickBoard board;
};

// Rows top to bottom, separated by a slash, X for a brick cell.
std::string Picture(const BrickCells& cells) {
    // Takes the bounding box of the four cells, and each row of the box becomes one segment.
    // Example: cells (0,5), (1,5), (0,6) and (1,6) span rows 0..1 and columns 5..6, which gives
    // "XX/XX".
    auto [minRow, maxRow] = std::minmax({cells[0].Row, cells[1].Row, cells[2].Row, cells[3].Row});
    auto [minCol, maxCol] = std::minmax({cells[0].Col, cells[1].Col, cells[2].Col, cells[3].Col});
    std::string picture;
    for (int r = minRow; r <= maxRow; ++r) {
        if (r > minRow) {
            picture += '/';
        }
        for (int c = minCol; c <= maxCol; ++c) {
            // Membership uses GridCell equality, so a cell listed twice shows as a single X.
            const bool hit = std::find(cells.begin(), cells.end(), GridCell{r, c}) != cells.end();
            picture += hit ? 'X' : '.';
        }
    }
    return picture;
}

// The cells with no brick cell below them in their column.
BrickBoard::LandingRow LowestCells(const BrickCells& cells) {
    // Unfilled slots stay -1, the same padding that LandingCells returns.
    BrickBoard::LandingRow lowest{-1, -1, -1, -1};
    std::size_t n = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell counts as lowest when no other brick cell shares its column with a larger row.
        // Example: the T spawn cells (1,4), (0,5), (1,5) and (1,6) give indices 0, 2 and 3,
        // because cell 1 at (0,5) has cell 2 below it.
        const bool covered = std::any_of(cells.begin(), cells.end(), [&](const GridCell& other) {
            return other.Col == cells[i].Col && other.Row > cells[i].Row;
        });
        if (!covered) {
            // Indices are stored in cell order, so the result compares directly with LandingCells
            // for the same state.
            lowest[n++] = static_cast<std::int32_t>(i);
        }
    }
    return lowest;
}

// Takes the cells by value and returns the moved copy. Rows grow downward, so Shifted(c, 1, 0) is
// one step of fall.
BrickCells Shifted(BrickCells cells, int rows, int cols) {
    for (GridCell& cell : cells) {
        cell.Row += rows;
        cell.Col += cols;
    }
    return cells;
}

// Game(4) sets the clock so that the preview is type 4 before any step. With no brick in flight,
// the board reports itself landed, with state and type 0 and zeroed brick cells.
TEST(BrickBoardCreation, NewModelHasAnEmptyDefaultWellAndNoBrickInFlight) {
    Game game(4);
    const BrickBoard& board = game.board;
    EXPECT_EQ(board.Rows(), 12);
    EXPECT_EQ(board.Cols(), 10);
    EXPECT_EQ(board.CellSize(), 30);
    EXPECT_EQ(board.Level(), 2);
    EXPECT_EQ(board.IntervalMs(), 1100);
    EXPECT_EQ(board.Score(), 0);
    EXPECT_EQ(board.RowsRemoved(), 0);
    EXPECT_EQ(board.AreaText(), "12行10列");
    EXPECT_EQ(board.LevelText(), "第三级: AAA级");
    EXPECT_EQ(game.Occupied(), 0);
    EXPECT_TRUE(board.Landed());
    EXPECT_EQ(board.BrickState(), 0);
    EXPECT_EQ(board.CurrentType(), 0);
    EXPECT_EQ(board.Brick(), BrickCells{});
    EXPECT_EQ(board.NextType(), 4);
    // The preview cells are the type's spawn cells shifted four columns left; compare this with
    // type 4's spawn cells in the next test.
    EXPECT_EQ(board.NextCells(), (BrickCells{{{0, 1}, {1, 1}, {1, 2}, {2, 2}}}));
}

TEST(BrickBoardCreation, FirstStepPlacesThePreviewedBrickAndDrawsTheNextOne) {
    // Each row holds the type, its picture at spawn, its spawn cells in the default 12 x 10 well,
    // and its preview cells. Every preview equals the spawn cells with the column reduced by 4.
    struct Form {
        int type;
        const char* picture;
        BrickCells spawn;
        BrickCells preview;
    };
    const std::vector<Form> forms = {
        {1, "X/X/X/X", {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}}, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}},
        {2, "XX/XX", {{{0, 5}, {1, 5}, {0, 6}, {1, 6}}}, {{{0, 1}, {1, 1}, {0, 2}, {1, 2}}}},
        {3, ".X./XXX", {{{1, 4}, {0, 5}, {1, 5}, {1, 6}}}, {{{1, 0}, {0, 1}, {1, 1}, {1, 2}}}},
        {4, "X./XX/.X", {{{0, 5}, {1, 5}, {1, 6}, {2, 6}}}, {{{0, 1}, {1, 1}, {1, 2}, {2, 2}}}},
        {5, ".X/XX/X.", {{{1, 5}, {2, 5}, {0, 6}, {1, 6}}}, {{{1, 1}, {2, 1}, {0, 2}, {1, 2}}}},
        {6, "XX/.X/.X", {{{0, 5}, {0, 6}, {1, 6}, {2, 6}}}, {{{0, 1}, {0, 2}, {1, 2}, {2, 2}}}},
        {7, "XX/X./X.", {{{0, 5}, {1, 5}, {2, 5}, {0, 6}}}, {{{0, 1}, {1, 1}, {2, 1}, {0, 2}}}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.type);
        Game game(form.type);
        EXPECT_EQ(game.board.NextCells(), form.preview);

        // Chooses a different type to follow: type 7 is followed by 1 and any other type by type +
        // 1. Each case's NextCells check therefore also covers another form's preview.
        const int following = form.type % 7 + 1;
        EXPECT_EQ(game.Step(following), TickResult::Spawned);
        EXPECT_EQ(game.board.CurrentType(), form.type);
        EXPECT_EQ(game.board.BrickState(), form.type);
        EXPECT_FALSE(game.board.Landed());
        EXPECT_EQ(game.board.Brick(), form.spawn);
        EXPECT_EQ(Picture(game.board.Brick()), form.picture);
        // Four occupied cells means the spawned brick is the only thing in the well and is written
        // into the grid.
        EXPECT_EQ(game.Occupied(), 4);
        EXPECT_TRUE(game.BrickWritten());
        EXPECT_EQ(game.board.NextType(), following);
        EXPECT_EQ(game.board.NextCells(), forms[following - 1].preview);
        // The spawning tick flags a placement in LastChange.
        EXPECT_TRUE(game.board.LastChange().BrickPlaced);
    }
}

TEST(BrickTable, EveryTurnGivesTheStatesPictureAndKeepsCell0LeftmostAndCell3Rightmost) {
    // Maps each state code to its picture and to the state the next Rotate leads to. The spawn
    // state's code is the type number, and turned states are numbered type*10+1, +2 and +3.
    const std::map<int, std::pair<std::string, int>> states = {
        {1, {"X/X/X/X", 11}},  {11, {"XXXX", 1}},      {2, {"XX/XX", 2}},
        {3, {".X./XXX", 31}},  {31, {"X./XX/X.", 32}}, {32, {"XXX/.X.", 33}},
        {33, {".X/XX/.X", 3}}, {4, {"X./XX/.X", 41}},  {41, {".XX/XX.", 4}},
        {5, {".X/XX/X.", 51}}, {51, {"XX./.XX", 5}},   {6, {"XX/.X/.X", 61}},
        {61, {"XXX/X..", 62}}, {62, {"X./X./XX", 63}}, {63, {"..X/XXX", 6}},
        {7, {"XX/X./X.", 71}}, {71, {"X../XXX", 72}},  {72, {".X/.X/XX", 73}},
        {73, {"XXX/..X", 7}},
    };
    std::map<int, int> visited;
    for (int type = 1; type <= 7; ++type) {
        Game game(type);
        // The first Step places the brick in its spawn cells.
        game.Step();
        game.Steps(3); // room above for the turns
        const BrickCells start = game.board.Brick();
        int turns = 0;
        do {
            const int state = game.board.BrickState();
            SCOPED_TRACE(state);
            // Stops this type's walk if a turn produced a code that is not in the table.
            ASSERT_EQ(states.count(state), 1u);
            ++visited[state];
            const BrickCells& brick = game.board.Brick();
            EXPECT_EQ(Picture(brick), states.at(state).first);
            // Every state keeps cell 0 in the leftmost column and cell 3 in the rightmost column
            // of the brick.
            for (const GridCell& cell : brick) {
                EXPECT_LE(brick[0].Col, cell.Col);
                EXPECT_GE(brick[3].Col, cell.Col);
            }
            // The board's landing table for this state must list exactly the cells that have
            // nothing of the brick below them.
            EXPECT_EQ(game.board.LandingCells(state), LowestCells(brick));

            game.board.Rotate();
            EXPECT_EQ(game.board.BrickState(), states.at(state).second);
            EXPECT_EQ(game.Occupied(), 4);
            EXPECT_TRUE(game.BrickWritten());
            EXPECT_FALSE(game.board.Landed());
        } while (game.board.BrickState() != type && ++turns < 4);
        ASSERT_EQ(game.board.BrickState(), type);

        // The L cycle does not close: it climbs one row per four turns.
        const int climb = type == 6 ? -1 : 0;
        // Every type except 6 comes back to exactly its starting cells after a full cycle.
        EXPECT_EQ(game.board.Brick(), Shifted(start, climb, 0)) << type;
    }
    EXPECT_EQ(visited.size(), states.size());
}

TEST(BrickTable, LandingCellsAreEmptyForCode0AndEveryNumberThatIsNoState) {
    // LandingCells is queried on a const board with a fixed clock; only the code argument varies.
    const BrickBoard board([] { return 0u; });
    const BrickBoard::LandingRow none{-1, -1, -1, -1};
    // The codes cover negatives, 0, numbers between valid codes, and codes one past a cycle's last
    // state such as 34 and 64.
    for (int code : {-5, -1, 0, 8, 10, 12, 30, 34, 50, 60, 64, 70, 74, 1000}) {
        EXPECT_EQ(board.LandingCells(code), none) << code;
    }
    EXPECT_EQ(board.LandingCells(1), (BrickBoard::LandingRow{3, -1, -1, -1}));
    EXPECT_EQ(board.LandingCells(11), (BrickBoard::LandingRow{0, 1, 2, 3}));
    EXPECT_EQ(board.LandingCells(3), (BrickBoard::LandingRow{0, 2, 3, -1}));
}

TEST(BrickTurns, OBrickNeverMovesButItsTurnStillChecksLanding) {
    Game game(2);
    game.Step(2);
    const BrickCells before = game.board.Brick();
    // The O's turn leaves its cells unchanged, but the board still checks below them.
    game.board.Rotate();
    EXPECT_EQ(game.board.Brick(), before);
    EXPECT_FALSE(game.board.Landed());

    // (2,6) lies directly under the O's lower right cell at (1,6), so the next turn reports the
    // brick landed.
    game.board.SetCell(2, 6, 1);
    game.board.Rotate();
    EXPECT_EQ(game.board.Brick(), before);
    EXPECT_TRUE(game.board.Landed());
    EXPECT_EQ(game.Step(), TickResult::GameOver); // placed on top of a resting brick
}

TEST(BrickTurns, UprightIBrickTurnsOnlyInColumns1To7OfATenColumnWell) {
    for (int col = 0; col < 10; ++col) {
        SCOPED_TRACE(col);
        Game game(1);
        game.Step();
        game.Repeat(&BrickBoard::MoveLeft, col < 5 ? 5 - col : 0);
        game.Repeat(&BrickBoard::MoveRight, col > 5 ? col - 5 : 0);
        ASSERT_EQ(game.board.Brick()[0].Col, col);
        const BrickCells before = game.board.Brick();

        game.board.Rotate();
        const bool turns = col >= 1 && col <= 7;
        EXPECT_EQ(game.board.BrickState(), turns ? 11 : 1);
        // A refused turn leaves both the state and the cells unchanged.
        if (!turns) {
            EXPECT_EQ(game.board.Brick(), before);
        }
        EXPECT_EQ(game.Occupied(), 4);
        EXPECT_TRUE(game.BrickWritten());
    }
}

TEST(BrickTurns, TurnIsRefusedWhenATargetSquareIsOccupied) {
    Game game(1);
    game.Step();
    game.board.SetCell(1, 7, 1); // cell 3's target
    const BrickCells before = game.board.Brick();
    game.board.Rotate();
    EXPECT_EQ(game.board.BrickState(), 1);
    EXPECT_EQ(game.board.Brick(), before);
    EXPECT_TRUE(game.BrickWritten());
    EXPECT_EQ(game.board.Cell(1, 7), 1);
    // The count is five: the brick's four cells plus the blocking cell, which the refused turn
    // left in place.
    EXPECT_EQ(game.Occupied(), 5);
}

TEST(BrickTurns, TBrickJustPlacedCannotTurnButCanOneStepLater) {
    Game game(3);
    game.Step();
    game.board.Rotate();
    EXPECT_EQ(game.board.BrickState(), 3); // cell 0 would go to row -1
    EXPECT_EQ(game.board.Brick(), (BrickCells{{{1, 4}, {0, 5}, {1, 5}, {1, 6}}}));
    // After one step the T's top cell is in row 1, so the same turn now fits.
    game.Step();
    game.board.Rotate();
    EXPECT_EQ(game.board.BrickState(), 31);
}

TEST(BrickTurns, TurnThatLeavesTheBrickRestingFixesItAtOnce) {
    Game game(1);
    game.Step();
    game.Steps(4); // rows 4 to 7
    game.board.SetCell(6, 4, 1);
    game.board.Rotate(); // lies on row 5, right above the settled cell
    EXPECT_EQ(game.board.BrickState(), 11);
    EXPECT_TRUE(game.board.Landed());
    const BrickCells resting = game.board.Brick();
    // Once the brick has landed, side moves and turns are ignored, so its cells stay where they
    // came to rest.
    game.board.MoveLeft();
    game.board.Rotate();
    EXPECT_EQ(game.board.Brick(), resting);
    // The landed brick is fixed and a new one is placed. Its resting place is well below the top
    // row, so the game goes on.
    EXPECT_EQ(game.Step(), TickResult::Spawned);
}

TEST(BrickFall, BrickReachingTheFloorAtStepTIsLandedAtTPlus1AndReplacedAtTPlus2) {
    // Steps from the spawn rows to the bottom row 11 of the default well.
    const std::array<int, 8> stepsToFloor = {0, 8, 10, 10, 9, 9, 9, 9};
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        Game game(type);
        ASSERT_EQ(game.Step(), TickResult::Spawned);
        for (int t = 1; t <= stepsToFloor[type]; ++t) {
            const BrickCells before = game.board.Brick();
            ASSERT_EQ(game.Step(), TickResult::Stepped);
            EXPECT_FALSE(game.board.Landed());
            EXPECT_EQ(game.board.Brick(), Shifted(before, 1, 0));
            EXPECT_EQ(game.board.LastChange().Before, before);
        }
        const BrickCells atFloor = game.board.Brick();
        EXPECT_EQ(std::max({atFloor[0].Row, atFloor[1].Row, atFloor[2].Row, atFloor[3].Row}), 11);

        // Between t and t + 1 it can still be shifted.
        game.board.MoveLeft();
        EXPECT_EQ(game.board.Brick(), Shifted(atFloor, 0, -1));

        // The step that finds the brick at the floor marks it landed without moving it, and this
        // counts as Stepped, not as a placement.
        EXPECT_EQ(game.Step(), TickResult::Stepped);
        EXPECT_TRUE(game.board.Landed());
        const BrickCells landed = game.board.Brick();
        EXPECT_EQ(landed, Shifted(atFloor, 0, -1));
        // None of these change a landed brick.
        game.board.MoveLeft();
        game.board.MoveRight();
        game.board.Rotate();
        game.board.StepDown();
        EXPECT_EQ(game.board.Brick(), landed);
        EXPECT_EQ(game.Occupied(), 4);

        // Only the step after landing fixes the brick and places the next one, so eight cells are
        // occupied.
        EXPECT_EQ(game.Step(), TickResult::Spawned);
        EXPECT_EQ(game.Occupied(), 8);
    }
}

TEST(BrickFall, BrickComesToRestOnSettledCellsUnderItsLowestCellsOnly) {
    struct Case {
        int type;
        GridCell settled;
        int stepsToRest;
    };
    // Type 3 has a brick cell under cell 1; that one must not count as settled.
    for (const Case& c : {Case{1, {8, 5}, 4}, Case{3, {5, 4}, 3}, Case{3, {5, 6}, 3},
                          Case{3, {4, 5}, 2}, Case{4, {6, 5}, 4}, Case{4, {6, 6}, 3}}) {
        SCOPED_TRACE(c.type);
        Game game(c.type);
        game.board.SetCell(c.settled.Row, c.settled.Col, 1);
        game.Step();
        game.Steps(c.stepsToRest);
        EXPECT_FALSE(game.board.Landed());
        game.Step();
        EXPECT_TRUE(game.board.Landed());
        EXPECT_EQ(game.board.Cell(c.settled.Row, c.settled.Col), 1);
        // Nothing merges or clears: the count is the brick's four cells plus the settled cell.
        EXPECT_EQ(game.Occupied(), 5);
    }
}

TEST(BrickFall, DownKeyStepsLikeTheTimerAndNeverPastTheLanding) {
    Game game(2);
    game.Step();
    // Thirty presses are more than the ten rows the O can fall from rows 0..1. Presses after
    // landing change nothing.
    game.Repeat(&BrickBoard::StepDown, 30);
    EXPECT_TRUE(game.board.Landed());
    EXPECT_EQ(game.board.Brick(), (BrickCells{{{10, 5}, {11, 5}, {10, 6}, {11, 6}}}));
    EXPECT_EQ(game.Occupied(), 4);
}

TEST(BrickMoves, SideMovesStopAtTheWallsAndAtSettledCellsBesideTheEdgeCells) {
    struct Case {
        int type;
        bool right;
        std::vector<GridCell> settled;
        int expectedShift; // columns moved after ten presses
    };
    const std::vector<Case> cases = {
        {1, false, {}, -5},
        {1, true, {}, 4},
        {2, true, {}, 3},
        {3, false, {}, -4},
        {3, true, {}, 3},
        // T: cell 1 is the left edge of row 0, cell 0 of row 1.
        {3, false, {{0, 3}}, -1},
        {3, false, {{1, 2}}, -1},
        {3, false, {{1, 3}}, 0},
        {3, true, {{0, 6}}, 0},
        {3, true, {{1, 8}}, 1},
        // S: rows 0, 1 and 2 each have their own edges.
        {4, false, {{2, 3}}, -2},
        {4, true, {{0, 7}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.right ? " right" : " left"));
        Game game(c.type);
        game.Step();
        for (const GridCell& s : c.settled) {
            game.board.SetCell(s.Row, s.Col, 1);
        }
        const BrickCells before = game.board.Brick();
        // Ten presses are more than any case needs, so the result shows where the brick stops.
        game.Repeat(c.right ? &BrickBoard::MoveRight : &BrickBoard::MoveLeft, 10);
        EXPECT_EQ(game.board.Brick(), Shifted(before, 0, c.expectedShift));
        EXPECT_TRUE(game.BrickWritten());
        EXPECT_EQ(game.Occupied(), 4 + static_cast<int>(c.settled.size()));
        EXPECT_FALSE(game.board.Landed()); // no landing check after a shift
    }
}

TEST(BrickMoves, MovesAndTurnsBeforeTheFirstGameChangeNothing) {
    // Game() previews type 1. No Tick runs, so no brick exists yet.
    Game game;
    for (int round = 0; round < 3; ++round) {
        game.board.MoveLeft();
        game.board.MoveRight();
        game.board.Rotate();
        game.board.StepDown();
    }
    EXPECT_EQ(game.Occupied(), 0);
    EXPECT_EQ(game.board.Brick(), BrickCells{});
    EXPECT_EQ(game.board.Score(), 0);
    EXPECT_EQ(game.board.RowsRemoved(), 0);
    // Landed stays true, the state the model has before its first placement.
    EXPECT_TRUE(game.board.Landed());
}

TEST(BrickMoves, LastChangeNamesTheCellsBeforeTheOperation) {
    Game game(3);
    game.Step();
    const BrickCells placed = game.board.Brick();
    game.board.MoveRight();
    EXPECT_EQ(game.board.LastChange().Before, placed);
    EXPECT_EQ(game.board.Brick(), Shifted(placed, 0, 1));
    EXPECT_FALSE(game.board.LastChange().BrickPlaced);
    EXPECT_FALSE(game.board.LastChange().RowsRemoved);

    game.board.Rotate(); // refused: row -1
    // A refused turn still records its starting cells, which equal the current cells.
    EXPECT_EQ(game.board.LastChange().Before, game.board.Brick());
}

TEST(BrickRows, RowsRemovedAtOnceScore100TimesTheirNumberSquared) {
    struct Case {
        int rows;
        int score;
    };
    for (const Case& c : {Case{1, 100}, Case{2, 400}, Case{3, 900}, Case{4, 1600}}) {
        SCOPED_TRACE(c.rows);
        Game game(1);
        for (int r = 12 - c.rows; r < 12; ++r) {
            game.FillRow(r, {5});
        }
        game.board.SetCell(2, 0, 1); // marker above
        game.Step();
        game.Steps(8);
        EXPECT_EQ(game.board.Score(), 0);
        game.Step(); // finds it landed: rows 8 to 11 hold the I brick
        EXPECT_EQ(game.board.RowsRemoved(), c.rows);
        // The score adds 100 times the square of the rows removed at once. Example: three rows
        // give 100 * 9 = 900.
        EXPECT_EQ(game.board.Score(), c.score);
        EXPECT_TRUE(game.board.LastChange().RowsRemoved);
        // Each removed row moves everything above it down one row, so the marker at row 2 ends at
        // row 2 + rows.
        EXPECT_EQ(game.board.Cell(2 + c.rows, 0), 1);
        EXPECT_EQ(game.board.Cell(2, 0), 0);
        // What is left of the brick moved down with the rows above.
        for (int r = 0; r < 12; ++r) {
            // The I's cells in removed rows are gone, and the rest sit at the bottom of column 5
            // from row 8 + rows. Example: with one row removed, rows 8..10 move down to 9..11.
            EXPECT_EQ(game.board.Cell(r, 5), r >= 8 + c.rows ? 1 : 0) << r;
        }
        // The remaining cells are the marker plus 4 - rows cells of the brick.
        EXPECT_EQ(game.Occupied(), 1 + 4 - c.rows);

        game.Step();
        // RowsRemoved reports only the latest step; Score keeps the total.
        EXPECT_EQ(game.board.RowsRemoved(), 0);
        EXPECT_FALSE(game.board.LastChange().RowsRemoved);
        EXPECT_EQ(game.board.Score(), c.score);
    }
}

TEST(BrickRows, TwoLandingsRemovingOneRowEachScore200) {
    Game game(1);
    game.FillRow(11, {5});
    game.Step(1);
    // Of these nine steps, eight reach the floor and the ninth finds the brick landed and removes
    // row 11.
    game.Steps(9);
    EXPECT_EQ(game.board.Score(), 100);
    // ClearBoard empties the grid but keeps the score, so the second removal adds to 100.
    game.board.ClearBoard();
    game.FillRow(11, {5});
    game.Step();
    game.Steps(9);
    // RowsRemoved counts only this step's row, while Score totals both removals.
    EXPECT_EQ(game.board.RowsRemoved(), 1);
    EXPECT_EQ(game.board.Score(), 200);
}

TEST(BrickRows, FullRowZeroIsEmptiedWithNothingToCopy) {
    Game game(2);
    game.Step();
    game.Steps(11); // landed at the bottom
    ASSERT_TRUE(game.board.Landed());
    // Row 0 is filled while the O sits landed at rows 10..11. The cell at (1,3) shows whether the
    // row below row 0 is disturbed.
    game.FillRow(0);
    game.board.SetCell(1, 3, 1);
    game.board.StepDown(); // a landed brick still runs the check
    EXPECT_EQ(game.board.RowsRemoved(), 1);
    EXPECT_EQ(game.board.Score(), 100);
    // Removing row 0 leaves it empty because nothing lies above it to copy down. Row 1 keeps its
    // cell, and the total is five: the O plus (1,3).
    EXPECT_EQ(game.board.Cell(1, 3), 1);
    EXPECT_EQ(game.Occupied(), 5);
    for (int col = 0; col < 10; ++col) {
        EXPECT_EQ(game.board.Cell(0, col), 0);
    }
}

TEST(BrickRows, OnlyTheColumnsInPlayAreCopiedAndCounted) {
    Game game(2);
    // SetSize(3) widens the well to 25 columns only long enough to set (10,20). SetSize(0) then
    // returns to 12 x 10, and the cell stays in the grid outside the play area.
    game.board.SetSize(3);
    game.board.SetCell(10, 20, 1);
    game.board.SetSize(0);
    game.board.SetCell(11, 10, 1); // outside the 10 columns: does not fill row 11
    // Row 11 is full across columns 0..9 except columns 5 and 6, where the O will land.
    game.FillRow(11, {5, 6});
    game.Step();
    game.Steps(11);
    EXPECT_EQ(game.board.RowsRemoved(), 1);
    // Cells past column 9 are neither copied down nor counted toward a full row, so both extra
    // cells stay where they were set.
    EXPECT_EQ(game.board.Cell(11, 10), 1);
    EXPECT_EQ(game.board.Cell(10, 20), 1);
    EXPECT_EQ(game.board.Cell(11, 5), 1); // upper half of the O brick moved down
    EXPECT_EQ(game.board.Cell(10, 5), 0);
}

TEST(BrickGameOver, PlacedBrickThatRestsAtOnceWithTheTopRowOccupiedEndsTheGame) {
    Game game(3);
    // (2,4) sits under the T's cell 0 at (1,4). The brick therefore rests as soon as it is placed,
    // with a cell in row 0.
    game.board.SetCell(2, 4, 1);
    EXPECT_EQ(game.Step(), TickResult::GameOver);
    EXPECT_TRUE(game.board.Landed());
    EXPECT_TRUE(game.BrickWritten());
    EXPECT_EQ(game.Occupied(), 5); // left for the window to clear

    // ClearBoard also removes the brick's cells from the grid. With the brick still landed, moves,
    // turns and StepDown change nothing until the next Tick places the preview.
    game.board.ClearBoard();
    EXPECT_EQ(game.Occupied(), 0);
    game.board.MoveLeft();
    game.board.Rotate();
    game.board.StepDown();
    EXPECT_EQ(game.Occupied(), 0);
    EXPECT_EQ(game.Step(), TickResult::Spawned); // the next game places the next brick
}

TEST(BrickGameOver, TopRowOccupiedByAFallingBrickOrEmptiedByARemovedRowGoesOn) {
    {
        Game game(6);
        // (0,0) is in the top row, but the placed brick can still fall, so the game goes on.
        game.board.SetCell(0, 0, 1);
        EXPECT_EQ(game.Step(), TickResult::Spawned); // free to fall
    }
    {
        // The O brick completes rows 0 and 1 as it is placed on a cell below.
        Game game(2);
        game.FillRow(0, {5, 6});
        game.FillRow(1, {5, 6});
        game.board.SetCell(2, 5, 1);
        // The O covers (0,5), (0,6), (1,5) and (1,6) and rests on (2,5). Rows 0 and 1 are removed
        // at once for 400 points and the top row ends up empty, so the tick counts as a spawn
        // rather than game over.
        EXPECT_EQ(game.Step(1), TickResult::Spawned);
        EXPECT_TRUE(game.board.Landed());
        EXPECT_EQ(game.board.RowsRemoved(), 2);
        EXPECT_EQ(game.board.Score(), 400);
        // Only the settled cell at (2,5) remains.
        EXPECT_EQ(game.Occupied(), 1);
        EXPECT_EQ(game.Step(), TickResult::Spawned);
        // Step(1) made type 1 the following brick, so the next placement is an I.
        EXPECT_EQ(game.board.CurrentType(), 1);
    }
}

TEST(BrickQuirks, PlacedBrickCoversSettledCellsThatAreLostWhenItMovesOn) {
    Game game(1);
    // (1,5) lies inside the spawning I's cells, so placement overwrites it.
    game.board.SetCell(1, 5, 1);
    EXPECT_EQ(game.Step(), TickResult::Spawned);
    EXPECT_FALSE(game.board.Landed());
    game.Step();
    // When the brick moves down, its old cells are cleared, and the covered settled cell goes with
    // them.
    EXPECT_EQ(game.board.Cell(0, 5), 0);
    EXPECT_EQ(game.Occupied(), 4);
}

TEST(BrickQuirks, StopInMidFallKeepsTheBrickAndTheNextGameCarriesOnWithIt) {
    Game game(7);
    game.Step();
    game.Steps(2);
    game.board.MoveRight();
    const BrickCells falling = game.board.Brick();
    // ClearBoard empties the grid but keeps the brick's cells, its state and the landed flag.
    game.board.ClearBoard();
    EXPECT_EQ(game.Occupied(), 0);
    EXPECT_EQ(game.board.Brick(), falling);
    EXPECT_EQ(game.board.BrickState(), 7);
    EXPECT_FALSE(game.board.Landed());

    game.board.ResetScore();
    // The next step moves the kept brick one row down and writes it back into the grid.
    EXPECT_EQ(game.Step(), TickResult::Stepped);
    EXPECT_EQ(game.board.Brick(), Shifted(falling, 1, 0));
    EXPECT_EQ(game.Occupied(), 4);
    EXPECT_TRUE(game.BrickWritten());
}

TEST(BrickQuirks, ClearBoardAndResetScoreTouchNothingElse) {
    Game game(5);
    game.FillRow(11, {5});
    // Places type 5 and makes type 3 the next preview.
    game.Step(3);
    // Both cells lie outside the 12 x 10 well in play but are still stored in the grid.
    game.board.SetCell(40, 40, 1);
    game.board.SetCell(5, 40, 1);
    // The presses drop the brick until its cell in column 5 fills the gap at (11,5), which removes
    // row 11 for 100 points. The remaining presses do nothing.
    game.Repeat(&BrickBoard::StepDown, 12);
    const int score = game.board.Score();
    ASSERT_EQ(score, 100);
    const BrickCells brick = game.board.Brick();
    const BrickCells next = game.board.NextCells();

    game.board.ClearBoard();
    EXPECT_EQ(game.board.Cell(40, 40), 1); // outside the well in play
    EXPECT_EQ(game.board.Cell(5, 40), 1);
    // Only the two cells outside the well in play survive ClearBoard.
    EXPECT_EQ(game.Occupied(), 2);
    EXPECT_EQ(game.board.Score(), score);
    EXPECT_EQ(game.board.Brick(), brick);
    EXPECT_EQ(game.board.NextType(), 3);
    EXPECT_EQ(game.board.NextCells(), next);
    EXPECT_TRUE(game.board.Landed());

    // ResetScore sets the score to zero and leaves the brick as it was.
    game.board.ResetScore();
    EXPECT_EQ(game.board.Score(), 0);
    EXPECT_EQ(game.board.Brick(), brick);
}

TEST(BrickWell, SizesSetRowsColsCellSizeAndTextAndIgnoreOtherIndices) {
    struct Case {
        int index, rows, cols, cellSize;
        const char* text;
    };
    Game game;
    for (const Case& c : {Case{0, 12, 10, 30, "12行10列"}, Case{1, 18, 15, 20, "18行15列"},
                          Case{2, 24, 20, 15, "24行20列"}, Case{3, 30, 25, 12, "30行25列"}}) {
        game.board.SetSize(c.index);
        EXPECT_EQ(game.board.Rows(), c.rows);
        EXPECT_EQ(game.board.Cols(), c.cols);
        EXPECT_EQ(game.board.CellSize(), c.cellSize);
        EXPECT_EQ(game.board.AreaText(), c.text);
        // Every size keeps the well at 300 x 360 pixels. Example: 18 rows by 15 columns at 20
        // pixels gives 15 * 20 = 300 and 18 * 20 = 360.
        EXPECT_EQ(game.board.Cols() * game.board.CellSize(), 300);
        EXPECT_EQ(game.board.Rows() * game.board.CellSize(), 360);
        // Indices outside 0..3 leave the size unchanged.
        for (int bad : {-1, 4, 100}) {
            game.board.SetSize(bad);
            EXPECT_EQ(game.board.Rows(), c.rows);
            EXPECT_EQ(game.board.Cols(), c.cols);
        }
    }
}

TEST(BrickWell, ShrinkingKeepsEveryCellAndGrowingBringsThemBack) {
    Game game(2);
    game.board.SetSize(3);
    game.board.SetCell(29, 24, 1);
    game.board.SetCell(5, 20, 1);
    game.Step();
    game.Steps(19); // rows 19 and 20 of 30
    const BrickCells deep = game.board.Brick();
    ASSERT_EQ(deep[0].Row, 19);

    // Shrinking to 12 rows keeps every grid cell in place, including the brick, which is now below
    // row 11.
    game.board.SetSize(0);
    EXPECT_EQ(game.Occupied(), 6);
    EXPECT_FALSE(game.board.Landed());
    game.Step(); // below the new bottom row: landed, not moved
    EXPECT_TRUE(game.board.Landed());
    EXPECT_EQ(game.board.Brick(), deep);
    // No row is removed on this step.
    EXPECT_EQ(game.board.RowsRemoved(), 0);

    game.board.SetSize(3);
    EXPECT_EQ(game.board.Cell(29, 24), 1);
    EXPECT_EQ(game.board.Cell(5, 20), 1);
    EXPECT_EQ(game.Occupied(), 6);
}

TEST(BrickWell, BrickLeftRightOfAShrunkWellCannotMoveFurtherRightButComesBack) {
    Game game(2);
    game.board.SetSize(3);
    game.Step();
    // Fourteen right presses from column 5 put the O at columns 19 and 20 of the 25-column well.
    game.Repeat(&BrickBoard::MoveRight, 14); // columns 19 and 20
    ASSERT_EQ(game.board.Brick()[0].Col, 19);
    game.board.SetCell(3, 20, 1);
    // Shrinks back to 10 columns, leaving the brick and the cell at (3,20) outside the well in
    // play.
    game.board.SetSize(0);

    // The brick is not pulled back: right presses leave cell 3 at column 20.
    game.Repeat(&BrickBoard::MoveRight, 200);
    EXPECT_EQ(game.board.Brick()[3].Col, 20);
    game.board.Rotate(); // outside the well: refused
    EXPECT_EQ(game.board.Brick()[0].Col, 19);
    EXPECT_FALSE(game.board.Landed());
    // Cells outside the well in play are not tested: the one under the brick does not stop
    // it, and it is lost as the brick moves on.
    game.Step();
    game.Step();
    EXPECT_FALSE(game.board.Landed());
    EXPECT_EQ(game.board.Brick()[0].Row, 2);
    EXPECT_EQ(game.board.Cell(3, 20), 1);
    game.Step();
    EXPECT_EQ(game.board.Cell(3, 20), 1);
    game.Step();
    // Once the brick has passed row 3, the cell it covered is cleared along with its old position.
    EXPECT_EQ(game.board.Cell(3, 20), 0);

    // Nineteen left presses bring cell 0 from column 19 to column 0.
    game.Repeat(&BrickBoard::MoveLeft, 19);
    EXPECT_EQ(game.board.Brick()[0].Col, 0);
    // Only the brick's four cells are left in the grid.
    EXPECT_EQ(game.Occupied(), 4);
    EXPECT_TRUE(game.BrickWritten());
}

TEST(BrickLevels, LevelSetsIntervalAndTextAndOtherValuesAreIgnored) {
    struct Case {
        int level, interval;
        const char* text;
    };
    Game game;
    for (const Case& c : {Case{0, 1500, "第一级: A级"}, Case{1, 1300, "第二级: AA级"},
                          Case{2, 1100, "第三级: AAA级"}, Case{3, 900, "第四级: AAAA级"},
                          Case{4, 700, "第五级: AAAAA级"}, Case{5, 500, "第六级: AAAAAA级"},
                          Case{6, 300, "第七级: 终级快跑"}, Case{7, 100, "第八级: 神影重现"}}) {
        // Each level from 0 to 7 sets an interval of 1500 - 200 * level ms. Example: level 3 gives
        // 900 and level 7 gives 100.
        game.board.SetLevel(c.level);
        EXPECT_EQ(game.board.Level(), c.level);
        EXPECT_EQ(game.board.IntervalMs(), c.interval);
        EXPECT_EQ(game.board.LevelText(), c.text);
        // Levels outside 0..7 are ignored.
        for (int bad : {-1, 8, 1000}) {
            game.board.SetLevel(bad);
            EXPECT_EQ(game.board.Level(), c.level);
        }
    }
}

TEST(BrickDraw, EveryTypeCanBeDrawnAndDrawsInOneMillisecondAgree) {
    std::uint32_t now = 0;
    BrickBoard board([&now] { return now; });
    std::map<std::int32_t, int> counts;
    // Covers 7000 consecutive milliseconds, and each one must draw a type from 1 to 7.
    for (now = 0; now < 7000; ++now) {
        const std::int32_t type = board.DrawNextType();
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 7);
        ++counts[type];
        EXPECT_EQ(board.DrawNextType(), type); // reseeded: the same millisecond repeats
    }
    EXPECT_EQ(counts.size(), 7u);
    for (const auto& [type, count] : counts) {
        // Each type must be drawn more than 700 times out of 7000, which is 70% of an even share
        // of 1000.
        EXPECT_GT(count, 700) << type;
    }
}

TEST(BrickDraw, EachPlacementDrawsFromTheClockAtThatStep) {
    std::uint32_t now = 123;
    BrickBoard board([&now] { return now; });
    // Both boards read the same now, so the twin's DrawNextType at the same reading shows what
    // board drew during its placement.
    BrickBoard twin([&now] { return now; });
    EXPECT_EQ(board.NextType(), twin.NextType());
    // Readings go 0, 7, 14 and so on up to 49.
    for (now = 0; now < 50; now += 7) {
        ASSERT_EQ(board.Tick(), TickResult::Spawned);
        EXPECT_EQ(board.NextType(), twin.DrawNextType());
        // Clears the grid and drops the brick until it lands, so that the next Tick places a brick
        // instead of moving this one.
        board.ClearBoard();
        while (!board.Landed()) {
            board.StepDown();
        }
    }
}

TEST(BrickDraw, ModelWithoutAClockStillDraws) {
    // Built with an empty Clock. The board still previews a type in range and places it on the
    // first Tick.
    BrickBoard board{BrickBoard::Clock{}};
    EXPECT_GE(board.NextType(), 1);
    EXPECT_LE(board.NextType(), 7);
    EXPECT_EQ(board.Tick(), TickResult::Spawned);
}

} // namespace
