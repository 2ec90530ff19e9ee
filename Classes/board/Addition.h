#pragma once

#include <cstddef>
#include <vector>

#include "IntVec2.h"
#include "board/DigitGrid.h"

namespace board {

// What adding numbers does to a board: a copy of every live digit, in reading order, goes into the
// cells after the last occupied one (live or dead), one by one, until the digits or the grid run
// out; the digits that find no cell are dropped. Nothing is added on an empty board, when the last
// occupied cell is the grid's last, or when no live digit is left.
struct Addition {
    std::vector<int> digits;     // the live digits, in reading order
    std::vector<IntVec2> cells;  // the cells they go to, in order; digits[i] goes to cells[i]
    int lastOccupiedRow =
        -1;  // the last occupied cell's row (the rows up to it flash); -1 when empty or full

    bool addsAnything() const { return !cells.empty(); }
    size_t dropped() const { return digits.size() - cells.size(); }
};

Addition planAddition(const DigitGrid& grid);
void applyAddition(DigitGrid& grid, const Addition& addition);

}  // namespace board
