/*
 * Tests a sliding-block puzzle on a grid of 4 columns by 5 rows, with cells 74 pixels wide and 71
 * high starting at (6, 6), so the pieces live inside x 6..302 and y 6..361. Gesture drives the
 * board's Press/Release pair the way a drag would. Shifted and CellsFree predict a one-cell move
 * from positions alone, so the board's own probe test can be checked against them. CellMap
 * rebuilds which piece holds each cell, and ShapeKey folds that map into one integer so a
 * breadth-first search can tell placements apart. The PuzzleGame tests check the effects the game
 * hands back for releases, slides, the clock, restarts and keyboard focus.
 */
#include "slider/PuzzleBoard.h"
#include "slider/PuzzleGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using core::Point;
using slider::Direction;
using slider::PuzzleBoard;

// Up and Down come before Right and Left, so loops over this array try vertical gestures first.
constexpr std::array<Direction, 4> AllDirections{Direction::Up, Direction::Down, Direction::Right,
                                                 Direction::Left};

// The final return is reached only for a value that is none of the four named directions.
const char* Name(Direction d) {
    switch (d) {
    case Direction::Up:
        return "up";
    case Direction::Down:
        return "down";
    case Direction::Right:
        return "right";
    case Direction::Left:
        return "left";
    }
    return "?";
}

// One gesture on piece index: a press in the piece and a release one pixel away.
bool Gesture(PuzzleBoard& board, int index, Direction d) {
    // The press point does not depend on the piece: Release moves the piece named by index, and
    // only the one-pixel offset from (20, 20) sets the direction.
    board.Press(20, 20);
    switch (d) {
    case Direction::Up:
        return board.Release(index, 20, 19);
    case Direction::Down:
        return board.Release(index, 20, 21);
    case Direction::Right:
        return board.Release(index, 21, 20);
    case Direction::Left:
        return board.Release(index, 19, 20);
    }
    return false;
}

// One cell in the given direction: 71 pixels vertically and 74 horizontally, with no check against
// the board's edges.
Point Shifted(Point p, Direction d) {
    switch (d) {
    case Direction::Up:
        return {p.X, p.Y - 71};
    case Direction::Down:
        return {p.X, p.Y + 71};
    case Direction::Right:
        return {p.X + 74, p.Y};
    case Direction::Left:
        return {p.X - 74, p.Y};
    }
    return p;
}

// Which piece covers each cell (column, row), -1 for none, or an empty vector when the
// placement breaks the grid, leaves the board or overlaps.
std::vector<int> CellMap(const PuzzleBoard& board) {
    // Cells are numbered row * 4 + column, so 17 and 18 are columns 1 and 2 of the bottom row.
    std::vector<int> cells(20, -1);
    for (int i = 0; i < slider::PieceCount; ++i) {
        const Point p = board.PiecePos[i];
        const auto s = board.PieceSize[i];
        // A position must sit on a cell corner and the piece must end by x 302 and y 361. For
        // example, x 80 gives column (80 - 6) / 74 = 1, while x 81 leaves a remainder and returns
        // the empty vector.
        if ((p.X - 6) % 74 != 0 || (p.Y - 6) % 71 != 0 || p.X < 6 || p.Y < 6 ||
            p.X + s.Width > 302 || p.Y + s.Height > 361)
            return {};
        const int column = (p.X - 6) / 74, row = (p.Y - 6) / 71;
        // A piece 148 wide by 142 high spans 2 columns and 2 rows, so it fills four cells.
        for (int c = column; c < column + s.Width / 74; ++c)
            for (int r = row; r < row + s.Height / 71; ++r) {
                // A cell claimed twice means two pieces overlap, and the map is rejected as a
                // whole.
                if (cells[r * 4 + c] != -1)
                    return {};
                cells[r * 4 + c] = i;
            }
    }
    return cells;
}

// The plain cell rule: every cell the piece would cover is on the board and free.
bool CellsFree(const PuzzleBoard& board, int index, Direction d) {
    const std::vector<int> cells = CellMap(board);
    const Point to = Shifted(board.PiecePos[index], d);
    const auto s = board.PieceSize[index];
    // The edge check comes first, so the cell loop below only ever indexes columns 0..3 and rows
    // 0..4.
    if (to.X < 6 || to.Y < 6 || to.X + s.Width > 302 || to.Y + s.Height > 361)
        return false;
    const int column = (to.X - 6) / 74, row = (to.Y - 6) / 71;
    for (int c = column; c < column + s.Width / 74; ++c)
        for (int r = row; r < row + s.Height / 71; ++r)
            if (cells[r * 4 + c] != -1 && cells[r * 4 + c] != index)
                return false;
    return true;
}

// Same-shape pieces are interchangeable: a cell holds the shape that covers it.
std::uint64_t ShapeKey(const PuzzleBoard& board) {
    const std::vector<int> cells = CellMap(board);
    std::uint64_t key = 0;
    for (int cell : cells) {
        int shape = 0;
        if (cell != -1) {
            const auto s = board.PieceSize[cell];
            // Maps the four sizes to codes 1..4: 74x71 gives 1, 74x142 gives 2, 148x71 gives 3 and
            // 148x142 gives 4. An empty cell keeps 0.
            shape = 1 + (s.Width / 74 - 1) * 2 + (s.Height / 71 - 1);
        }
        // Builds a base-5 number over the 20 cells in order. Since 5^20 is below 2^64, each
        // distinct shape layout gets its own key, while swapping two same-size pieces leaves the
        // key unchanged.
        key = key * 5 + shape;
    }
    return key;
}

TEST(PuzzleBoardStart, PiecesStandAtTheirStartCellsWithTheirSizes) {
    struct Case {
        Point pos;
        std::int32_t width, height;
    };
    // Pieces 0, 2, 3 and 5 are tall, 1 is the 2x2 piece, 4 is wide and 6 to 9 are single cells.
    const std::array<Case, 10> expected{{{{6, 6}, 74, 142},
                                         {{80, 6}, 148, 142},
                                         {{228, 6}, 74, 142},
                                         {{6, 148}, 74, 142},
                                         {{80, 148}, 148, 71},
                                         {{228, 148}, 74, 142},
                                         {{80, 219}, 74, 71},
                                         {{154, 219}, 74, 71},
                                         {{6, 290}, 74, 71},
                                         {{228, 290}, 74, 71}}};
    const PuzzleBoard board;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_EQ(board.PiecePos[i], expected[i].pos);
        EXPECT_EQ(board.PieceSize[i].Width, expected[i].width);
        EXPECT_EQ(board.PieceSize[i].Height, expected[i].height);
    }
    EXPECT_EQ(board.PressSeen, 0);
    EXPECT_EQ(board.MoveDir, Direction::Up);
    EXPECT_EQ(board.PressX, 0);
    EXPECT_EQ(board.PressY, 0);
    EXPECT_FALSE(board.IsSolved());

    // Only the two exit cells are empty.
    std::vector<int> empty;
    const std::vector<int> cells = CellMap(board);
    ASSERT_EQ(cells.size(), 20u);
    for (int cell = 0; cell < 20; ++cell)
        if (cells[cell] == -1)
            empty.push_back(cell);
    // With 10 pieces covering 18 of the 20 cells, the two free cells are the middle of the bottom
    // row.
    EXPECT_EQ(empty, (std::vector<int>{17, 18}));
}

TEST(PuzzleBoardMoves, AtTheStartOnlyTheFourPiecesBesideTheExitMove) {
    const std::vector<std::pair<int, Direction>> legal = {
        {6, Direction::Down}, {7, Direction::Down}, {8, Direction::Right}, {9, Direction::Left}};
    for (int i = 0; i < 10; ++i)
        for (Direction d : AllDirections) {
            SCOPED_TRACE("piece " + std::to_string(i) + " " + Name(d));
            PuzzleBoard board;
            const Point before = board.PiecePos[i];
            // Each of the 40 cases starts from a fresh board, so one accepted move cannot affect
            // the cases that follow it.
            const bool allowed =
                std::find(legal.begin(), legal.end(), std::pair{i, d}) != legal.end();
            EXPECT_EQ(Gesture(board, i, d), allowed);
            // MoveDir records the gesture's direction even when the move is refused.
            EXPECT_EQ(board.MoveDir, d);
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(board.PiecePos[j],
                          j == i && allowed ? Shifted(before, d) : PuzzleBoard().PiecePos[j])
                    << "piece " << j;
        }
}

TEST(PuzzleBoardMoves, DragDirectionPrefersVerticalOnTiesAndMeansUpWithoutDrag) {
    struct Case {
        std::int32_t pressX, pressY, releaseX, releaseY;
        Direction expected;
    };
    // Where the horizontal and vertical distances are equal, the vertical one wins: (30, 30) to
    // (40, 40) gives Down. A zero drag counts as Up.
    const std::vector<Case> cases = {
        {30, 30, 30, 30, Direction::Up},
        {30, 30, 40, 40, Direction::Down},
        {30, 30, 40, 20, Direction::Up},
        {30, 30, 41, 40, Direction::Right},
        {30, 30, 19, 40, Direction::Left},
        {30, 30, 20, 40, Direction::Down},
        {30, 30, 20, 20, Direction::Up},
        {30, 30, 31, 30, Direction::Right},
        {30, 30, 29, 30, Direction::Left},
        {30, 30, 30, 31, Direction::Down},
        {30, 30, -400, 35, Direction::Left},
        {0, 0, 5000, -4999, Direction::Right},
        // Extreme points: the differences do not fit 32 bits.
        {INT32_MIN, 0, INT32_MAX, 0, Direction::Right},
        {0, INT32_MAX, 0, INT32_MIN, Direction::Up},
        {INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX, Direction::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pressX) + "," + std::to_string(c.pressY) + " -> " +
                     std::to_string(c.releaseX) + "," + std::to_string(c.releaseY));
        EXPECT_EQ(PuzzleBoard::DragDirection(c.pressX, c.pressY, c.releaseX, c.releaseY),
                  c.expected);
    }
}

TEST(PuzzleBoardMoves, ReleaseBeforeAnyPressMovesNothingAndKeepsTheDirection) {
    PuzzleBoard board;
    // From the default press point (0, 0) this would be a drag down, which piece 6 could make.
    EXPECT_FALSE(board.Release(6, 0, 50));
    // A refused release before any press also leaves MoveDir at its start value, instead of
    // setting it to the drag's direction.
    EXPECT_EQ(board.MoveDir, Direction::Up);
    EXPECT_EQ(board.PiecePos, PuzzleBoard().PiecePos);
    EXPECT_EQ(board.PressSeen, 0);

    board.Press(0, 0);
    EXPECT_EQ(board.PressSeen, 1);
    EXPECT_TRUE(board.Release(6, 0, 50));
    EXPECT_EQ(board.PiecePos[6], (Point{80, 290}));
}

TEST(PuzzleBoardMoves, ALongDragOrAReleaseOutsideThePieceMovesOneCell) {
    PuzzleBoard board;
    board.Press(10, 10);
    EXPECT_TRUE(board.Release(9, -500, 12)); // far left of the piece
    EXPECT_EQ(board.PiecePos[9], (Point{154, 290}));
    // The press coordinates stay as pressed after the release, which is what lets the next release
    // reuse them.
    EXPECT_EQ(board.PressX, 10);
    EXPECT_EQ(board.PressY, 10);

    // The press is remembered: a second release reuses it without a new press.
    EXPECT_TRUE(board.Release(9, -500, 12));
    EXPECT_EQ(board.PiecePos[9], (Point{80, 290}));
    // The third release is refused because piece 8 at (6, 290) holds the next cell to the left.
    EXPECT_FALSE(board.Release(9, -500, 12));
    EXPECT_EQ(board.PiecePos[9], (Point{80, 290}));

    board.Press(30, 30);
    EXPECT_TRUE(board.Release(7, 30, 30 + 10000)); // far below the piece
    EXPECT_EQ(board.PiecePos[7], (Point{154, 290}));
}

TEST(PuzzleBoardMoves, ReleaseOnAnotherPieceMovesThatPiece) {
    PuzzleBoard board;
    board.Press(30, 30); // on piece 8, say
    EXPECT_TRUE(board.Release(9, 10, 32));
    EXPECT_EQ(board.PiecePos[9], (Point{154, 290}));
    EXPECT_EQ(board.PiecePos[8], (Point{6, 290}));
}

TEST(PuzzleBoardMoves, AnIndexOutsideTheBoardMovesNothing) {
    PuzzleBoard board;
    board.Press(20, 20);
    for (int index : {-1, 10, 1000}) {
        EXPECT_FALSE(board.Release(index, 20, 40));
        EXPECT_FALSE(board.CanMove(100, 100, index));
        board.MovePiece(index);
    }
    EXPECT_EQ(board.PiecePos, PuzzleBoard().PiecePos);
}

TEST(PuzzleBoardMoveTest, ProbeOnABorderCountsAsOnThePiece) {
    // The large piece's probe down, (154, 148), lies on the wide piece's top edge.
    PuzzleBoard board;
    board.MoveDir = Direction::Down;
    // CanMove takes a point inside the piece, here the centre of piece 1, together with the
    // direction already stored in MoveDir.
    EXPECT_FALSE(board.CanMove(154, 77, 1));
    EXPECT_FALSE(Gesture(board, 1, Direction::Down));

    // The wide piece may not go down while either half of the row below is taken.
    for (int blocker : {6, 7}) {
        SCOPED_TRACE("blocking small piece " + std::to_string(blocker));
        PuzzleBoard b;
        const int other = blocker == 6 ? 7 : 6;
        // Moving one of the two small pieces down frees only half of the row below the wide piece,
        // which must still stay put.
        ASSERT_TRUE(Gesture(b, other, Direction::Down));
        EXPECT_FALSE(Gesture(b, 4, Direction::Down));
        EXPECT_EQ(b.PiecePos[4], (Point{80, 148}));
    }
    PuzzleBoard free;
    ASSERT_TRUE(Gesture(free, 6, Direction::Down));
    ASSERT_TRUE(Gesture(free, 7, Direction::Down));
    EXPECT_TRUE(Gesture(free, 4, Direction::Down));
    EXPECT_EQ(free.PiecePos[4], (Point{80, 219}));
}

TEST(PuzzleBoardMoveTest, BoardEdgesStopPiecesWhateverLiesBeyond) {
    // Nothing lies beyond the edges, so only the edge rule refuses these.
    struct Case {
        int index;
        Direction d;
    };
    for (const Case& c :
         {Case{0, Direction::Up}, Case{1, Direction::Up}, Case{2, Direction::Up},
          Case{0, Direction::Left}, Case{3, Direction::Left}, Case{8, Direction::Left},
          Case{2, Direction::Right}, Case{5, Direction::Right}, Case{9, Direction::Right},
          Case{8, Direction::Down}, Case{9, Direction::Down}}) {
        SCOPED_TRACE("piece " + std::to_string(c.index) + " " + Name(c.d));
        PuzzleBoard board;
        board.MoveDir = c.d;
        const Point p = board.PiecePos[c.index];
        const auto s = board.PieceSize[c.index];
        // Each case probes from the piece's centre with MoveDir set, so only the board edge can
        // block it.
        EXPECT_FALSE(board.CanMove(p.X + s.Width / 2, p.Y + s.Height / 2, c.index));
    }
    // The same pieces once clear of the edge and with room: piece 8 goes right and back.
    PuzzleBoard board;
    ASSERT_TRUE(Gesture(board, 8, Direction::Right));
    EXPECT_TRUE(Gesture(board, 8, Direction::Left));
    EXPECT_EQ(board.PiecePos[8], (Point{6, 290}));
}

TEST(PuzzleBoardWin, SolvedOnlyWithTheLargePieceOnTheExitAndNotAState) {
    PuzzleBoard board;
    // Solved means piece 1 has its top-left at (80, 219), which covers the exit cells 17 and 18.
    board.PiecePos[1] = {80, 219};
    EXPECT_TRUE(board.IsSolved());
    for (Point other : {Point{80, 290}, Point{154, 219}, Point{6, 219}, Point{80, 148}}) {
        // IsSolved follows the current position, so moving the piece off the exit makes it false
        // again.
        board.PiecePos[1] = other;
        EXPECT_FALSE(board.IsSolved()) << other.X << "," << other.Y;
    }
}

TEST(PuzzleBoardWin, ResetAfterAWinRestoresTheStartButKeepsTheDragMembers) {
    // A solved layout: the large piece on the exit, the wide piece and two small ones above.
    PuzzleBoard board;
    board.PiecePos[4] = {80, 6};
    board.PiecePos[1] = {80, 219};
    board.PiecePos[6] = {80, 77};
    board.PiecePos[7] = {154, 77};
    board.PiecePos[8] = {6, 290};
    board.PiecePos[9] = {228, 290};
    ASSERT_EQ(CellMap(board).size(), 20u);
    ASSERT_TRUE(board.IsSolved());

    ASSERT_TRUE(Gesture(board, 1, Direction::Up));
    EXPECT_FALSE(board.IsSolved());
    ASSERT_TRUE(Gesture(board, 1, Direction::Down));
    EXPECT_TRUE(board.IsSolved());

    board.Press(12, 34);
    board.Release(5, 12, 90);
    const Direction dir = board.MoveDir;
    // ResetLayout restores positions and sizes only; the press state and MoveDir from the last
    // gesture stay as they were.
    board.ResetLayout();
    EXPECT_FALSE(board.IsSolved());
    EXPECT_EQ(board.PiecePos, PuzzleBoard().PiecePos);
    EXPECT_EQ(board.PieceSize, PuzzleBoard().PieceSize);
    EXPECT_EQ(board.PressSeen, 1);
    EXPECT_EQ(board.PressX, 12);
    EXPECT_EQ(board.PressY, 34);
    EXPECT_EQ(board.MoveDir, dir);

    int movable = 0;
    for (int i = 0; i < 10; ++i)
        for (Direction d : AllDirections) {
            PuzzleBoard copy = board;
            movable += Gesture(copy, i, d) ? 1 : 0;
        }
    // After the reset, the same four moves as at the start are the only ones possible.
    EXPECT_EQ(movable, 4);
}

// The large piece one cell above the exit, with a free way down.
PuzzleBoard OneMoveFromTheExit() {
    PuzzleBoard board;
    // The wide piece goes to the top, the two small ones under it, and piece 1 to rows 2 and 3.
    // The bottom two middle cells stay free, so one move down solves it.
    board.PiecePos[4] = {80, 6};
    board.PiecePos[1] = {80, 148};
    board.PiecePos[6] = {80, 77};
    board.PiecePos[7] = {154, 77};
    return board;
}

TEST(PuzzleGame, TheClockRunsFromTheStartAndStopsOnlyAfterTheFirstWinBox) {
    slider::PuzzleGame game(OneMoveFromTheExit());
    ASSERT_EQ(CellMap(game.Board()).size(), 20u);
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_EQ(game.Seconds(), 0);
    // Each tick adds one second and reports the new count.
    EXPECT_EQ(game.Tick(), slider::Effects{slider::ShowClock{1}});

    // A move that does not solve announces nothing; a release on the solved board always does.
    game.Press(20, 20);
    EXPECT_EQ(game.Release(8, 21, 20), (slider::Effects{slider::PlacePiece{8, {80, 290}}}));
    game.Press(20, 20);
    EXPECT_EQ(game.Release(8, 19, 20), (slider::Effects{slider::PlacePiece{8, {6, 290}}}));
    game.Press(20, 20);
    // A release that solves the puzzle adds AnnounceWin after the placement.
    EXPECT_EQ(game.Release(1, 20, 21),
              (slider::Effects{slider::PlacePiece{1, {80, 219}}, slider::AnnounceWin{}}));
    EXPECT_TRUE(game.ClockRunning()) << "the time the first box stays open counts";
    game.Tick();
    // WinAnnounced stops the timer and reports the seconds counted up to the moment it was called:
    // 2 here, after two ticks.
    EXPECT_EQ(game.WinAnnounced(),
              (slider::Effects{slider::RunTimer{false}, slider::ShowWinTime{2}}));
    EXPECT_FALSE(game.ClockRunning());
    game.Press(20, 20);
    EXPECT_EQ(game.Release(3, 20, 19), slider::Effects{slider::AnnounceWin{}})
        << "a release that moves nothing";
    EXPECT_EQ(game.WinAnnounced(),
              (slider::Effects{slider::RunTimer{false}, slider::ShowWinTime{2}}));

    // Off the exit while the first box is open: the second box does not come.
    game.Press(20, 20);
    // Moving piece 1 off the exit before WinAnnounced is called turns that call into an empty
    // list.
    EXPECT_EQ(game.Release(1, 20, 19), (slider::Effects{slider::PlacePiece{1, {80, 148}}}));
    EXPECT_EQ(game.WinAnnounced(), slider::Effects{});
}

TEST(PuzzleGame, RestartPlacesEveryPieceAndRunsTheClockFromZeroAndTheAboutWindowHoldsIt) {
    slider::PuzzleGame game(OneMoveFromTheExit());
    game.Tick();
    // HoldClock and ResumeClock each hand back one RunTimer effect, matching the clock's new
    // state.
    EXPECT_EQ(game.HoldClock(), slider::Effects{slider::RunTimer{false}});
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_EQ(game.ResumeClock(), slider::Effects{slider::RunTimer{true}});

    game.HoldClock();
    slider::Effects expected;
    for (int i = 0; i < slider::PieceCount; ++i)
        expected.push_back(slider::PlacePiece{i, slider::StartPosition(i)});
    expected.push_back(slider::RunTimer{true});
    // Restart places every piece by index at its start position, then starts the timer; the
    // seconds go back to 0.
    EXPECT_EQ(game.Restart(), expected);
    EXPECT_EQ(game.Board().PiecePos, PuzzleBoard().PiecePos);
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_EQ(game.Seconds(), 0);
}

// Every placement reachable by gestures from the start, same-shape pieces counted as one:
// the probe test must agree with the plain cell rule on each of them, and the search must
// find the puzzle's known size and shortest solution.
TEST(PuzzleBoardSearch, ReachablePlacementsAndShortestSolution) {
    std::unordered_set<std::uint64_t> seen;
    std::deque<std::pair<PuzzleBoard, int>> queue;
    const PuzzleBoard start;
    // Keys are stored in place of boards, so two placements that differ only by swapped same-size
    // pieces are visited once.
    seen.insert(ShapeKey(start));
    queue.emplace_back(start, 0);
    int shortest = -1;
    int disagreements = 0;
    while (!queue.empty()) {
        // The structured binding copies the front pair, which keeps board valid after pop_front
        // destroys the element.
        const auto [board, depth] = queue.front();
        queue.pop_front();
        // In breadth-first order, depths never decrease, so the first solved placement found has
        // the fewest gestures. Solved placements are still expanded.
        if (board.IsSolved() && shortest == -1)
            shortest = depth;
        for (int i = 0; i < 10; ++i)
            for (Direction d : AllDirections) {
                PuzzleBoard next = board;
                const bool moved = Gesture(next, i, d);
                // Every gesture is checked against the plain cell rule on the board before the
                // move. Only the first five disagreements are reported, but all of them are
                // counted.
                if (moved != CellsFree(board, i, d) && ++disagreements <= 5)
                    ADD_FAILURE() << "piece " << i << " " << Name(d) << " probe says " << moved;
                if (!moved)
                    continue;
                ASSERT_EQ(CellMap(next).size(), 20u) << "piece " << i << " left the grid";
                // Only placements not seen before are queued, which keeps the search finite.
                if (seen.insert(ShapeKey(next)).second)
                    queue.emplace_back(next, depth + 1);
            }
    }
    EXPECT_EQ(disagreements, 0);
    EXPECT_EQ(seen.size(), 25955u);
    EXPECT_EQ(shortest, 116);
}

} // namespace

TEST(PuzzleGame, AKeyboardSlideDoesWhatADragThatWayDoes) {
    for (int i = 0; i < 10; ++i)
        for (Direction d : AllDirections) {
            SCOPED_TRACE("piece " + std::to_string(i) + " " + Name(d));
            slider::PuzzleGame dragged(OneMoveFromTheExit());
            slider::PuzzleGame slid(OneMoveFromTheExit());
            PuzzleBoard board = dragged.Board();
            const bool moved = Gesture(board, i, d);
            // Slide takes a piece index and a direction with no pointer coordinates. It must move
            // exactly as a one-pixel drag does, record the direction and return no effects when
            // nothing moves.
            const slider::Effects effects = slid.Slide(i, d);
            EXPECT_EQ(slid.Board().PiecePos, board.PiecePos);
            EXPECT_EQ(slid.Board().MoveDir, d);
            EXPECT_EQ(effects.empty(), !moved);
        }
    slider::PuzzleGame game(OneMoveFromTheExit());
    game.Slide(8, Direction::Right);
    game.Slide(8, Direction::Left);
    EXPECT_EQ(game.Slide(1, Direction::Down),
              (slider::Effects{slider::PlacePiece{1, {80, 219}}, slider::AnnounceWin{}}));
    EXPECT_EQ(game.Slide(-1, Direction::Down), slider::Effects{});
}

TEST(PuzzleGame, TheKeyboardGoesToTheNearestPieceThatWayStraightAheadBeforeAside) {
    const slider::PuzzleGame game;
    struct Case {
        int from;
        Direction direction;
        int expected; // -1: no piece lies that way
    };
    // Piece 8 going right gets piece 6, one column over and one row up, and not piece 9, which
    // lies in its own row but further along. An index of -1 or an edge with nothing beyond gives
    // -1.
    for (const Case& c :
         {Case{3, Direction::Down, 8}, Case{8, Direction::Right, 6}, Case{6, Direction::Right, 7},
          Case{7, Direction::Down, 9}, Case{9, Direction::Up, 5}, Case{4, Direction::Up, 1},
          Case{1, Direction::Left, 0}, Case{0, Direction::Up, -1}, Case{0, Direction::Left, -1},
          Case{9, Direction::Right, -1}, Case{-1, Direction::Down, -1}}) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " " + Name(c.direction));
        EXPECT_EQ(game.NearestPiece(c.from, c.direction), c.expected);
    }
}
