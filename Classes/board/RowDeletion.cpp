/*
 * Removes dead rows in two steps: the plan only reads the grid, so the same plan can move this
 * grid and, through moveRows, lists kept beside it.
 */
#include "board/RowDeletion.h"

namespace board {

RowDeletion planRowDeletion(const DigitGrid& grid) {
    RowDeletion plan;
    plan.newRowOf.assign(static_cast<size_t>(grid.rows()), -1);
    std::vector<bool> holdsCell(static_cast<size_t>(grid.rows()), false);
    for (int r = 0; r < grid.rows(); ++r) {
        holdsCell[static_cast<size_t>(r)] = grid.rowHoldsCell(r);
        if (holdsCell[static_cast<size_t>(r)] && !grid.rowHoldsLiveCell(r)) {
            plan.deletedRows.push_back(r);
            holdsCell[static_cast<size_t>(r)] = false;
        }
    }
    const bool packing = !plan.deletedRows.empty();
    int next = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        if (holdsCell[static_cast<size_t>(r)]) {
            // Rows live, dead, live, empty give 0, -1, 1, -1. With nothing deleted, r maps to
            // itself, so an empty row between others stays.
            plan.newRowOf[static_cast<size_t>(r)] = packing ? next++ : r;
        }
    }
    return plan;
}

void applyRowDeletion(DigitGrid& grid, const RowDeletion& plan) {
    // A second grid keeps a row from being overwritten before it is read.
    DigitGrid moved(grid.rows(), grid.columns());
    for (int r = 0; r < grid.rows() && static_cast<size_t>(r) < plan.newRowOf.size(); ++r) {
        const int to = plan.newRowOf[static_cast<size_t>(r)];
        for (int c = 0; to >= 0 && c < grid.columns(); ++c) {
            moved.set(IntVec2{to, c}, grid.at(r, c));
        }
    }
    grid = std::move(moved);
}

}  // namespace board
