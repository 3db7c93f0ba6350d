/*
 * Keeps the well as a grid of 0 and 1 cells, with the falling brick written into that grid as four
 * cells plus a shape state code. Tick either steps the brick down or, once it has landed, leaves
 * it as settled cells and spawns the drawn next type at the top. Each move first calls
 * BeginChange, then erases the brick, moves it and writes it back, so the brick's own cells never
 * block it. CheckLanding sets Landed_ and clears full rows, scoring by the square of the rows
 * removed. Size and level only index fixed tables.
 */
#include "blocks/BrickBoard.h"

#include <algorithm>
#include <utility>

namespace blocks {

namespace {

// Spawn cells by type 1 to 7; every brick appears in columns 4 to 6.
constexpr std::array<BrickCells, 8> SpawnCells = {{
    {},
    {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
    {{{0, 5}, {1, 5}, {0, 6}, {1, 6}}},
    {{{1, 4}, {0, 5}, {1, 5}, {1, 6}}},
    {{{0, 5}, {1, 5}, {1, 6}, {2, 6}}},
    {{{1, 5}, {2, 5}, {0, 6}, {1, 6}}},
    {{{0, 5}, {0, 6}, {1, 6}, {2, 6}}},
    {{{0, 5}, {1, 5}, {2, 5}, {0, 6}}},
}};

// Spawn columns 4 to 6 become preview columns 0 to 2.
constexpr std::int32_t PreviewShift = 4;

struct Turn {
    std::int32_t From;
    std::int32_t To;
    BrickCells Offsets; // (delta row, delta column) of cells 0 to 3
};

// T turns clockwise, L and J counter-clockwise, I, S and Z toggle. The L cycle does not
// close: four turns leave it one row higher.
constexpr std::array<Turn, 19> Turns = {{
    {1, 11, {{{1, -1}, {0, 0}, {-1, 1}, {-2, 2}}}},
    {11, 1, {{{-1, 1}, {0, 0}, {1, -1}, {2, -2}}}},
    {2, 2, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {3, 31, {{{-2, 1}, {0, 0}, {0, 0}, {-1, 0}}}},
    {31, 32, {{{1, -1}, {0, 0}, {0, 0}, {0, 0}}}},
    {32, 33, {{{1, 0}, {0, 0}, {0, 0}, {2, -1}}}},
    {33, 3, {{{0, 0}, {0, 0}, {0, 0}, {-1, 1}}}},
    {4, 41, {{{2, -1}, {0, 0}, {1, -1}, {-1, 0}}}},
    {41, 4, {{{-2, 1}, {0, 0}, {-1, 1}, {1, 0}}}},
    {5, 51, {{{-1, 0}, {-2, 1}, {1, 0}, {0, 1}}}},
    {51, 5, {{{1, 0}, {2, -1}, {-1, 0}, {0, -1}}}},
    {6, 61, {{{0, 0}, {1, -1}, {-1, 0}, {-2, 1}}}},
    {61, 62, {{{0, 0}, {0, 0}, {2, -1}, {2, -1}}}},
    {62, 63, {{{1, -1}, {0, 0}, {-2, 1}, {-1, 0}}}},
    {63, 6, {{{-2, 1}, {-2, 1}, {0, 0}, {0, 0}}}},
    {7, 71, {{{0, 0}, {0, 0}, {-1, 1}, {1, 1}}}},
    {71, 72, {{{2, 0}, {-1, 1}, {0, 0}, {1, -1}}}},
    {72, 73, {{{-2, 0}, {0, 0}, {-1, 1}, {-1, 1}}}},
    {73, 7, {{{0, 0}, {1, -1}, {2, -2}, {-1, -1}}}},
}};

// Indices into the brick's cells, padded with -1; state 1, the upright I, checks only cell 3, its
// bottom.
struct LandingEntry {
    std::int32_t State;
    BrickBoard::LandingRow Cells;
};

// The brick cells that are the lowest of their column, per state.
constexpr std::array<LandingEntry, 19> LandingTable = {{
    {1, {3, -1, -1, -1}}, {11, {0, 1, 2, 3}},   {2, {1, 3, -1, -1}},  {3, {0, 2, 3, -1}},
    {31, {2, 3, -1, -1}}, {32, {0, 2, 3, -1}},  {33, {0, 3, -1, -1}}, {4, {1, 3, -1, -1}},
    {41, {0, 2, 3, -1}},  {5, {1, 3, -1, -1}},  {51, {0, 2, 3, -1}},  {6, {0, 3, -1, -1}},
    {61, {1, 2, 3, -1}},  {62, {2, 3, -1, -1}}, {63, {0, 1, 3, -1}},  {7, {2, 3, -1, -1}},
    {71, {1, 2, 3, -1}},  {72, {0, 3, -1, -1}}, {73, {0, 1, 3, -1}},
}};

// Every size spans 300 by 360 pixels: 10 columns of 30 pixels, 15 of 20, 20 of 15, 25 of 12.
struct WellSize {
    std::int32_t Rows;
    std::int32_t Cols;
    std::int32_t CellSize;
    const char* AreaText;
};

constexpr std::array<WellSize, 4> Sizes = {{
    {12, 10, 30, "12行10列"},
    {18, 15, 20, "18行15列"},
    {24, 20, 15, "24行20列"},
    {30, 25, 12, "30行25列"},
}};

constexpr std::array<const char*, 8> LevelTexts = {
    "第一级: A级",     "第二级: AA级",     "第三级: AAA级",    "第四级: AAAA级",
    "第五级: AAAAA级", "第六级: AAAAAA级", "第七级: 终级快跑", "第八级: 神影重现",
};

BrickCells PreviewCells(std::int32_t type) {
    BrickCells cells = SpawnCells[static_cast<std::size_t>(type)];
    for (GridCell& cell : cells) {
        cell.Col -= PreviewShift;
    }
    return cells;
}

// Returns null for a state with no turn, such as 0; state 2 turns onto itself.
const Turn* FindTurn(std::int32_t state) {
    const auto turn = std::find_if(Turns.begin(), Turns.end(),
                                   [state](const Turn& t) { return t.From == state; });
    return turn == Turns.end() ? nullptr : &*turn;
}

// A brick cell is a left (right) edge cell when no other brick cell of its row lies
// further left (right).
bool IsEdgeCell(const BrickCells& brick, std::size_t index, std::int32_t side) {
    // With side -1 on the T spawn (1,4),(0,5),(1,5),(1,6), cell 1 is a left edge, alone in row 0,
    // but cell 2 is not, since (1,4) lies left of it.
    const GridCell& cell = brick[index];
    return std::none_of(brick.begin(), brick.end(), [&cell, side](const GridCell& other) {
        return other.Row == cell.Row && (other.Col - cell.Col) * side > 0;
    });
}

} // namespace

// States missing from the table keep all -1 and so check nothing below; the next type is drawn
// here so a preview exists before the first spawn.
BrickBoard::BrickBoard(Clock millisecondsSinceStart) : clock_(std::move(millisecondsSinceStart)) {
    for (LandingRow& row : LandingCells_) {
        row.fill(-1);
    }
    for (const LandingEntry& entry : LandingTable) {
        LandingCells_[static_cast<std::size_t>(entry.State)] = entry.Cells;
    }
    NextType_ = DrawNextType();
    NextCells_ = PreviewCells(NextType_);
}

// A brick that has not landed falls one row; a landed one stays in the grid as settled cells.
TickResult BrickBoard::Tick() {
    if (!Landed_) {
        StepDown();
        return TickResult::Stepped;
    }

    BeginChange();
    change_.BrickPlaced = true;
    CurrentType_ = NextType_;
    NextType_ = DrawNextType();
    BrickState_ = CurrentType_;
    // Written without a look at what the cells held: a placed brick covers settled cells.
    Brick_ = SpawnCells[static_cast<std::size_t>(CurrentType_)];
    WriteBrick(1);
    Landed_ = false;
    // Checked at once, so a brick spawned onto settled cells lands at once; this may also clear
    // rows.
    CheckLanding();
    NextCells_ = PreviewCells(NextType_);

    const auto topRow = Board_[0].begin();
    // Only the first Cols_ cells of row 0 belong to the current well.
    if (Landed_ && std::any_of(topRow, topRow + Cols_, [](std::int32_t v) { return v != 0; })) {
        return TickResult::GameOver;
    }
    return TickResult::Spawned;
}

void BrickBoard::StepDown() {
    BeginChange();
    // Landing is tested before the move, so a landed brick is never moved.
    CheckLanding();
    if (Landed_) {
        return;
    }
    WriteBrick(0);
    for (GridCell& cell : Brick_) {
        ++cell.Row;
    }
    WriteBrick(1);
}

void BrickBoard::MoveLeft() {
    BeginChange();
    // The wall test reads cell 0's column; each left edge cell is then tested against the cell
    // beside it.
    if (Landed_ || Brick_[0].Col <= 0) {
        return;
    }
    for (std::size_t i = 0; i < Brick_.size(); ++i) {
        // Only edge cells are tested because the brick is still written in the grid: an inner
        // cell's neighbour is the brick itself.
        if (IsEdgeCell(Brick_, i, -1) && Occupied(Brick_[i].Row, Brick_[i].Col - 1)) {
            return;
        }
    }
    ShiftBrick(-1);
}

void BrickBoard::MoveRight() {
    BeginChange();
    // At or beyond the right wall: a brick left outside a shrunk well must not wander
    // on to the board's edge.
    if (Landed_ || Brick_[3].Col >= Cols_ - 1) {
        return;
    }
    for (std::size_t i = 0; i < Brick_.size(); ++i) {
        if (IsEdgeCell(Brick_, i, 1) && Occupied(Brick_[i].Row, Brick_[i].Col + 1)) {
            return;
        }
    }
    ShiftBrick(1);
}

void BrickBoard::Rotate() {
    BeginChange();
    if (Landed_) {
        return;
    }
    // Erased first so the target cells are not found occupied by the brick's own cells.
    WriteBrick(0);
    const Turn* turn = FindTurn(BrickState_);
    if (turn != nullptr) {
        BrickCells targets = Brick_;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            targets[i].Row += turn->Offsets[i].Row;
            targets[i].Col += turn->Offsets[i].Col;
        }
        const bool allowed = std::all_of(targets.begin(), targets.end(), [this](const GridCell& c) {
            return InWell(c) && !Occupied(c.Row, c.Col);
        });
        if (allowed) {
            Brick_ = targets;
            BrickState_ = turn->To;
        }
    }
    // Written back whether the turn was allowed or not; landing is rechecked because the new shape
    // may rest on settled cells.
    WriteBrick(1);
    CheckLanding();
}

void BrickBoard::CheckLanding() {
    if (std::any_of(Brick_.begin(), Brick_.end(),
                    [this](const GridCell& c) { return c.Row >= Rows_ - 1; })) {
        Landed_ = true;
    } else {
        for (const std::int32_t index : LandingCells(BrickState_)) {
            if (index >= 0) {
                const GridCell& cell = Brick_[static_cast<std::size_t>(index)];
                if (Occupied(cell.Row + 1, cell.Col)) {
                    Landed_ = true;
                }
            }
        }
    }

    // Reset on every check, so it only counts rows cleared by this landing.
    RowsRemoved_ = 0;
    if (!Landed_) {
        return;
    }
    // Rows are scanned top down; after a shift, row r holds the row above, which was already
    // checked, so the scan goes on at r + 1.
    for (std::int32_t r = 0; r < Rows_; ++r) {
        const auto row = Board_[static_cast<std::size_t>(r)].begin();
        if (!std::all_of(row, row + Cols_, [](std::int32_t v) { return v != 0; })) {
            continue;
        }
        for (std::int32_t k = r; k >= 1; --k) {
            const auto above = Board_[static_cast<std::size_t>(k - 1)].begin();
            std::copy(above, above + Cols_, Board_[static_cast<std::size_t>(k)].begin());
        }
        std::fill(Board_[0].begin(), Board_[0].begin() + Cols_, 0);
        ++RowsRemoved_;
    }
    if (RowsRemoved_ > 0) {
        // Two rows give 100 × 2 × 2 = 400; four give 1600.
        Score_ += 100 * RowsRemoved_ * RowsRemoved_;
        change_.RowsRemoved = true;
    }
}

// Clears only the current Rows_ by Cols_ area; cells beyond it, left from a larger size, stay set.
void BrickBoard::ClearBoard() {
    for (std::int32_t r = 0; r < Rows_; ++r) {
        const auto row = Board_[static_cast<std::size_t>(r)].begin();
        std::fill(row, row + Cols_, 0);
    }
}

// An index outside 0 to 3 is ignored; the grid and brick are left as they are.
void BrickBoard::SetSize(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(Sizes.size())) {
        return;
    }
    const WellSize& size = Sizes[static_cast<std::size_t>(index)];
    Rows_ = size.Rows;
    Cols_ = size.Cols;
    CellSize_ = size.CellSize;
}

void BrickBoard::SetLevel(std::int32_t level) {
    if (level >= 0 && level < static_cast<std::int32_t>(LevelTexts.size())) {
        Level_ = level;
    }
}

std::int32_t BrickBoard::DrawNextType() {
    // Reseeded from the clock on each draw, with 0 when there is no clock; % 7 + 1 maps any value
    // to types 1 to 7.
    generator_.seed(clock_ ? clock_() : 0);
    return generator_.next() % 7 + 1;
}

std::string BrickBoard::AreaText() const {
    const auto size = std::find_if(Sizes.begin(), Sizes.end(), [this](const WellSize& s) {
        return s.Rows == Rows_ && s.Cols == Cols_;
    });
    // Empty when the rows and columns match no size.
    return size == Sizes.end() ? std::string() : size->AreaText;
}

// Indexed directly; SetLevel only stores levels 0 to 7.
std::string BrickBoard::LevelText() const { return LevelTexts[static_cast<std::size_t>(Level_)]; }

std::int32_t BrickBoard::Cell(std::int32_t row, std::int32_t col) const {
    // Bounds are the whole array, not the current well; any cell outside it reads as 0.
    if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) {
        return 0;
    }
    return Board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void BrickBoard::SetCell(std::int32_t row, std::int32_t col, std::int32_t value) {
    if (row >= 0 && row < BoardSize && col >= 0 && col < BoardSize) {
        Board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = value != 0 ? 1 : 0;
    }
}

BrickBoard::LandingRow BrickBoard::LandingCells(std::int32_t state) const {
    // An unknown state gives all -1, so CheckLanding tests no cell below it.
    if (state < 0 || state >= StateCodes) {
        return {-1, -1, -1, -1};
    }
    return LandingCells_[static_cast<std::size_t>(state)];
}

bool BrickBoard::InWell(const GridCell& cell) const {
    return cell.Row >= 0 && cell.Row < Rows_ && cell.Col >= 0 && cell.Col < Cols_;
}

// Cells outside the well count as free: walls are kept by InWell in Rotate and the column tests in
// the moves, and the floor by CheckLanding.
bool BrickBoard::Occupied(std::int32_t row, std::int32_t col) const {
    return InWell({row, col}) && Cell(row, col) != 0;
}

void BrickBoard::WriteBrick(std::int32_t value) {
    for (const GridCell& cell : Brick_) {
        SetCell(cell.Row, cell.Col, value);
    }
}

void BrickBoard::ShiftBrick(std::int32_t deltaCol) {
    WriteBrick(0);
    for (GridCell& cell : Brick_) {
        cell.Col += deltaCol;
    }
    WriteBrick(1);
}

// Records the brick's cells as they were before the change and clears both flags.
void BrickBoard::BeginChange() { change_ = {Brick_, false, false}; }

} // namespace blocks
