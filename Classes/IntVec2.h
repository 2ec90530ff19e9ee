#pragma once

#include <cstdint>

// A board cell position: row (0 at the top), then column (0 at the left). Ordered by row, then
// column, which is the board's reading order.
struct IntVec2 {
    int32_t row = 0;
    int32_t column = 0;

    friend bool operator==(const IntVec2& a, const IntVec2& b) {
        return a.row == b.row && a.column == b.column;
    }
    friend bool operator!=(const IntVec2& a, const IntVec2& b) { return !(a == b); }
    friend bool operator<(const IntVec2& a, const IntVec2& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    }
};
