/*
 * Plans copies of the live digits without touching the grid, then writes them in a separate step,
 * so a plan fits only the grid state it was made from.
 */
#include "board/Addition.h"

namespace board {

Addition planAddition(const DigitGrid& grid) {
    Addition addition;
    const std::vector<DigitGrid::Cell>& cells = grid.cells();
    size_t end = cells.size();
    while (end > 0 && !cells[end - 1].occupied) {
        --end;
    }
    // Returning before any digit is gathered keeps dropped() at 0 on an empty or full board.
    if (end == 0 || end == cells.size()) {
        return addition;
    }
    // With 9 columns and end at 20, index 19 gives row 2, and the copies start at row 2, column 2.
    addition.lastOccupiedRow = grid.positionOf(end - 1).row;
    for (size_t i = 0; i < end; ++i) {
        if (cells[i].live) {
            addition.digits.push_back(cells[i].digit);
        }
    }
    // Every cell after the last occupied one is empty.
    for (size_t i = end; i < cells.size() && addition.cells.size() < addition.digits.size(); ++i) {
        addition.cells.push_back(grid.positionOf(i));
    }
    return addition;
}

void applyAddition(DigitGrid& grid, const Addition& addition) {
    for (size_t i = 0; i < addition.cells.size(); ++i) {
        grid.place(addition.cells[i], addition.digits[i]);
    }
}

}  // namespace board
