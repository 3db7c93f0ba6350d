#pragma once

// The one point, size and rectangle type of the models, in client pixels.

#include <cstdint>

namespace core {

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// From (Left, Top) to (Right, Bottom), the right and bottom edges excluded.
struct Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace core
