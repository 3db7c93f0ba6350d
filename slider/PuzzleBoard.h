#pragma once

// The sliding-block puzzle's rules apart from any window. Pieces live in pixel
// coordinates of the board panel, since the window places one button per piece there
// and the move and win tests are defined on those pixels.

#include "core/Geometry.h"

#include <array>
#include <cstdint>

namespace slider {

inline constexpr std::int32_t CellWidth = 74;
inline constexpr std::int32_t CellHeight = 71;
inline constexpr std::int32_t BoardLeft = 6;
inline constexpr std::int32_t BoardTop = 6;
inline constexpr std::int32_t BoardRight = BoardLeft + 4 * CellWidth;  // 302
inline constexpr std::int32_t BoardBottom = BoardTop + 5 * CellHeight; // 361
inline constexpr int PieceCount = 10;
inline constexpr int LargePiece = 1;

enum class Direction : std::uint8_t { Up = 0, Down = 1, Right = 2, Left = 3 };

// Start place (top-left corner) of piece i (0 to 9) and its size, which never changes.
core::Point StartPosition(int index);
core::Size PieceDimensions(int index);

class PuzzleBoard {
  public:
    PuzzleBoard();

    std::array<core::Point, PieceCount> PiecePos; // top-left corners
    std::array<core::Size, PieceCount> PieceSize; // set once, never changed
    std::int32_t PressSeen = 0;                   // set by the first press, never cleared
    Direction MoveDir = Direction::Up;
    std::int32_t PressX = 0; // last press, in the pressed piece's own coordinates
    std::int32_t PressY = 0;

    // Pieces back to the start; the drag members keep their values.
    void ResetLayout();
    // The piece pressed is not recorded: the release names the piece that moves.
    void Press(std::int32_t x, std::int32_t y);
    // Release on piece index at x, y in that piece's own coordinates; true when it moved
    // one cell in the drag's direction. An index outside 0 to 9 moves nothing.
    bool Release(int index, std::int32_t x, std::int32_t y);
    // Horizontal only when strictly longer than vertical; no drag at all means up.
    static Direction DragDirection(std::int32_t pressX, std::int32_t pressY, std::int32_t releaseX,
                                   std::int32_t releaseY);
    // Probes one cell beyond the centre in MoveDir; piece edges count on both sides.
    bool CanMove(std::int32_t centreX, std::int32_t centreY, int index) const;
    // One cell in MoveDir, unchecked.
    void MovePiece(int index);
    // The large piece covers the exit cells.
    bool IsSolved() const;
};

} // namespace slider
