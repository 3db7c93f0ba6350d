/*
 * Keeps the start layout of the ten pieces and moves one piece one cell at a time, in board-panel
 * pixels. Press records the drag start and sets PressSeen. Release needs that flag, stores
 * DragDirection's result in MoveDir, and lets CanMove test a point one cell past the piece's
 * centre before MovePiece shifts the corner. CanMove and MovePiece both read MoveDir, so it must
 * be set before either is called.
 */
#include "slider/PuzzleBoard.h"

namespace slider {

namespace {

struct PieceStart {
    core::Point pos;
    core::Size size;
};

// Piece sizes in whole cells: with 74 by 71 cells, Large is 148 by 142 pixels.
constexpr core::Size Tall{CellWidth, 2 * CellHeight};
constexpr core::Size Large{2 * CellWidth, 2 * CellHeight};
constexpr core::Size Wide{2 * CellWidth, CellHeight};
constexpr core::Size Small{CellWidth, CellHeight};

// Entry 1 is the large piece, and each corner is 6 plus whole cells, e.g. 228 = 6 + 3 * 74.
constexpr std::array<PieceStart, PieceCount> Starts{{
    {{6, 6}, Tall},
    {{80, 6}, Large},
    {{228, 6}, Tall},
    {{6, 148}, Tall},
    {{80, 148}, Wide},
    {{228, 148}, Tall},
    {{80, 219}, Small},
    {{154, 219}, Small},
    {{6, 290}, Small},
    {{228, 290}, Small},
}};

constexpr bool ValidIndex(int index) { return index >= 0 && index < PieceCount; }

} // namespace

core::Point StartPosition(int index) {
    // An out-of-range index yields a default-constructed point instead of reading past the table.
    return ValidIndex(index) ? Starts[index].pos : core::Point{};
}

core::Size PieceDimensions(int index) {
    return ValidIndex(index) ? Starts[index].size : core::Size{};
}

PuzzleBoard::PuzzleBoard() {
    for (int i = 0; i < PieceCount; ++i) {
        PiecePos[i] = Starts[i].pos;
        PieceSize[i] = Starts[i].size;
    }
}

void PuzzleBoard::ResetLayout() {
    for (int i = 0; i < PieceCount; ++i)
        PiecePos[i] = Starts[i].pos;
}

void PuzzleBoard::Press(std::int32_t x, std::int32_t y) {
    PressSeen = 1;
    PressX = x;
    PressY = y;
}

bool PuzzleBoard::Release(int index, std::int32_t x, std::int32_t y) {
    if (PressSeen == 0 || !ValidIndex(index))
        return false;
    MoveDir = DragDirection(PressX, PressY, x, y);
    // The centre uses integer halves: a Small piece at {80, 219} has centre (117, 254).
    const std::int32_t centreX = PiecePos[index].X + PieceSize[index].Width / 2;
    const std::int32_t centreY = PiecePos[index].Y + PieceSize[index].Height / 2;
    if (!CanMove(centreX, centreY, index))
        return false;
    MovePiece(index);
    return true;
}

Direction PuzzleBoard::DragDirection(std::int32_t pressX, std::int32_t pressY,
                                     std::int32_t releaseX, std::int32_t releaseY) {
    // 64 bits: a difference of two extreme 32-bit points must not overflow.
    const std::int64_t dx = std::int64_t{releaseX} - pressX;
    const std::int64_t dy = std::int64_t{releaseY} - pressY;
    const std::int64_t across = dx < 0 ? -dx : dx;
    const std::int64_t down = dy < 0 ? -dy : dy;
    // A tie goes vertical: dx 5, dy -5 gives Up.
    if (across > down)
        return dx > 0 ? Direction::Right : Direction::Left;
    return dy > 0 ? Direction::Down : Direction::Up;
}

bool PuzzleBoard::CanMove(std::int32_t centreX, std::int32_t centreY, int index) const {
    if (!ValidIndex(index))
        return false;
    std::int32_t px = centreX;
    std::int32_t py = centreY;
    switch (MoveDir) {
    case Direction::Up:
        py -= CellHeight;
        break;
    case Direction::Down:
        py += CellHeight;
        break;
    case Direction::Right:
        px += CellWidth;
        break;
    case Direction::Left:
        px -= CellWidth;
        break;
    }
    for (int j = 0; j < PieceCount; ++j) {
        if (j == index)
            continue;
        const core::Point& p = PiecePos[j];
        const core::Size& s = PieceSize[j];
        // Only one probe point is tested, and edges count: the large piece at {80, 6} moving Down
        // probes (154, 148), the top edge of the wide piece, so it is blocked.
        if (p.Y <= py && py <= p.Y + s.Height && p.X <= px && px <= p.X + s.Width)
            return false;
    }
    const core::Point& p = PiecePos[index];
    const core::Size& s = PieceSize[index];
    // A piece whose top is at BoardTop cannot go Up, and a Tall piece at y 219 cannot go Down,
    // since 219 + 142 = 361 is not below BoardBottom.
    switch (MoveDir) {
    case Direction::Up:
        return p.Y > BoardTop;
    case Direction::Down:
        return p.Y + s.Height < BoardBottom;
    case Direction::Right:
        return p.X + s.Width < BoardRight;
    case Direction::Left:
        return p.X > BoardLeft;
    }
    return false;
}

void PuzzleBoard::MovePiece(int index) {
    if (!ValidIndex(index))
        return;
    core::Point& p = PiecePos[index];
    switch (MoveDir) {
    case Direction::Up:
        p.Y -= CellHeight;
        break;
    case Direction::Down:
        p.Y += CellHeight;
        break;
    case Direction::Right:
        p.X += CellWidth;
        break;
    case Direction::Left:
        p.X -= CellWidth;
        break;
    }
}

// 80 = BoardLeft + 74 and 219 = BoardTop + 3 * 71, so the large piece fills the bottom two rows of
// the middle two columns.
bool PuzzleBoard::IsSolved() const { return PiecePos[LargePiece] == core::Point{80, 219}; }

} // namespace slider
