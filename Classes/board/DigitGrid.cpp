/*
 * Stores the board as one row-by-row array and keeps every write inside its bounds. Negative sizes
 * become 0, which gives a grid without cells.
 */
#include "board/DigitGrid.h"

#include <algorithm>

namespace board {

// Shared by all grids, since at() returns a reference and needs a lasting object for positions
// outside.
const DigitGrid::Cell DigitGrid::kEmpty{};

DigitGrid::DigitGrid(int rows, int columns)
    : rows_(std::max(rows, 0)),
      columns_(std::max(columns, 0)),
      cells_(static_cast<size_t>(rows_) * columns_) {}

void DigitGrid::set(IntVec2 p, const Cell& cell) {
    if (isInside(p)) {
        cells_[indexOf(p)] = cell;
    }
}

// Only the live flag drops: the cell stays occupied with its digit and kind, so rowHoldsCell still
// counts it, unlike after erase.
void DigitGrid::kill(IntVec2 p) {
    if (isInside(p)) {
        cells_[indexOf(p)].live = false;
    }
}

void DigitGrid::erase(IntVec2 p) {
    if (isInside(p)) {
        cells_[indexOf(p)] = Cell{};
    }
}

bool DigitGrid::rowHoldsCell(int row) const {
    for (int c = 0; c < columns_; ++c) {
        if (at(row, c).occupied) {
            return true;
        }
    }
    return false;
}

bool DigitGrid::rowHoldsLiveCell(int row) const {
    for (int c = 0; c < columns_; ++c) {
        if (at(row, c).live) {
            return true;
        }
    }
    return false;
}

bool DigitGrid::isEmpty() const {
    return std::none_of(cells_.begin(), cells_.end(), [](const Cell& cell) { return cell.occupied; });
}

}  // namespace board
