#pragma once

// The falling-block game's rules apart from any window: the well, the bricks, their
// moves and turns, landing, row removal and score.

#include "core/Clock.h"
#include "core/Random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace blocks {

struct GridCell {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Cell 0 always lies in the brick's leftmost column, cell 3 in its rightmost.
using BrickCells = std::array<GridCell, 4>;

enum class TickResult { Stepped, Spawned, GameOver };

// What the latest brick operation (Tick, StepDown, MoveLeft, MoveRight, Rotate) changed,
// so the window repaints only that: the brick's cells before and after (`Brick`), the new
// brick and the preview, the whole well and the score.
struct BrickChange {
    BrickCells Before{};
    bool BrickPlaced = false;
    bool RowsRemoved = false;
};

class BrickBoard {
  public:
    static constexpr std::int32_t BoardSize = 100;
    // State codes run from 0 to 73; 0 means no brick.
    static constexpr std::int32_t StateCodes = 74;

    using Grid = std::array<std::array<std::int32_t, BoardSize>, BoardSize>;
    using LandingRow = std::array<std::int32_t, 4>;
    using Clock = core::MillisecondsClock;

    // An empty clock reads as 0 ms.
    explicit BrickBoard(Clock millisecondsSinceStart);

    TickResult Tick();
    void StepDown();
    void MoveLeft();
    void MoveRight();
    void Rotate();
    void CheckLanding();

    // Empties the Rows x Cols part; the brick, the preview and the score stay.
    void ClearBoard();
    void ResetScore() { Score_ = 0; }
    // Index 0 to 3 (12 x 10, 18 x 15, 24 x 20, 30 x 25); other values are ignored.
    void SetSize(std::int32_t index);
    // Level 0 to 7; other values are ignored.
    void SetLevel(std::int32_t level);

    // Reseeds the generator from the clock and draws a type from 1 to 7.
    std::int32_t DrawNextType();

    std::int32_t IntervalMs() const { return 1500 - 200 * Level_; }
    std::string AreaText() const;  // UTF-8, "12行10列"
    std::string LevelText() const; // UTF-8, "第三级: AAA级"
    // Rows removed by the latest landing check, 0 if none.
    std::int32_t RowsRemoved() const { return RowsRemoved_; }
    const BrickChange& LastChange() const { return change_; }

    std::int32_t Rows() const { return Rows_; }
    std::int32_t Cols() const { return Cols_; }
    std::int32_t CellSize() const { return CellSize_; }
    std::int32_t Level() const { return Level_; }
    std::int32_t Score() const { return Score_; }
    const Grid& Board() const { return Board_; }
    // 0 or 1; 0 for a place off the 100 x 100 board.
    std::int32_t Cell(std::int32_t row, std::int32_t col) const;
    // Sets a cell to 0 or 1 (any other value counts as 1), e.g. to set up a position.
    // A place off the 100 x 100 board is ignored.
    void SetCell(std::int32_t row, std::int32_t col, std::int32_t value);
    const BrickCells& Brick() const { return Brick_; }
    std::int32_t BrickState() const { return BrickState_; }
    bool Landed() const { return Landed_; }
    std::int32_t CurrentType() const { return CurrentType_; } // 0 before the first brick
    std::int32_t NextType() const { return NextType_; }
    // In a preview grid of 4 rows by 3 columns.
    const BrickCells& NextCells() const { return NextCells_; }
    // Indices of the brick cells whose square below decides landing, padded with -1;
    // all -1 for 0 and every number that is no state.
    LandingRow LandingCells(std::int32_t state) const;

  private:
    bool InWell(const GridCell& cell) const;
    // Only cells of the Rows x Cols part in play count.
    bool Occupied(std::int32_t row, std::int32_t col) const;
    void WriteBrick(std::int32_t value);
    void ShiftBrick(std::int32_t deltaCol);
    void BeginChange();

    std::int32_t Rows_ = 12;
    std::int32_t Cols_ = 10;
    std::int32_t CellSize_ = 30;
    std::int32_t Level_ = 2;
    Grid Board_{};
    BrickCells Brick_{};
    std::int32_t BrickState_ = 0;
    bool Landed_ = true;
    std::int32_t CurrentType_ = 0;
    std::int32_t NextType_ = 0;
    BrickCells NextCells_{};
    std::int32_t Score_ = 0;
    std::int32_t RowsRemoved_ = 0;
    std::array<LandingRow, StateCodes> LandingCells_{};
    BrickChange change_{};
    Clock clock_;
    core::Random generator_;
};

} // namespace blocks
