#pragma once

#include <utility>
#include <vector>

#include "board/DigitGrid.h"

namespace board {

// What deleting the dead rows does to a board: every row that holds a cell but no live cell goes, and
// the rows that still hold cells close up from row 0 in their old order. When no row is deleted,
// nothing moves.
struct RowDeletion {
    std::vector<int> deletedRows;  // ascending, numbered as before the move
    std::vector<int> newRowOf;     // per row before the move: its row afterwards, -1 when it carries no cell
};

RowDeletion planRowDeletion(const DigitGrid& grid);
void applyRowDeletion(DigitGrid& grid, const RowDeletion& plan);

// Moves the rows of a grid kept as a list of rows; rows that carry nothing become `emptyRow`.
template <class Row>
void moveRows(std::vector<Row>& rows, const RowDeletion& plan, const Row& emptyRow) {
    std::vector<Row> moved(rows.size(), emptyRow);
    for (size_t r = 0; r < rows.size() && r < plan.newRowOf.size(); ++r) {
        if (plan.newRowOf[r] >= 0) {
            moved[static_cast<size_t>(plan.newRowOf[r])] = std::move(rows[r]);
        }
    }
    rows.swap(moved);
}

}  // namespace board
