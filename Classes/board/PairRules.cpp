/*
 * Decides which two cells of a digit grid form a pair, and finds open pairs on the whole board.
 * Checking a given pair lists the live cells between its ends and requires that list to be empty.
 * Searching the board instead walks forward from each live cell to its few possible partners,
 * which avoids testing every combination of cells. Both ways must express the same rule, so a
 * change to what counts as between has to be made in the lister and in the walk.
 */
#include "board/PairRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "board/CubeType.h"

namespace board {

namespace {

int64_t sign(int64_t v) {
    return (v > 0) - (v < 0);
}

// The pair rule comes down to this: a live cell's open partners after it in reading order are the next
// live cell in reading order, and the nearest live cell straight below, down-right and down-left of it.
// The reading-order neighbour is open whatever line it shares, because every cell between two cells on
// a line also lies between them in reading order. Walks from consecutive live cells of one direction
// never overlap, so all walks together visit each cell at most once per direction.
class PartnerWalk {
public:
    static constexpr int64_t kNone = -1;

    // The walk holds references into the grid and measures it once here, so the grid must outlive
    // it and stay unchanged while it is used.
    explicit PartnerWalk(const DigitGrid& grid) : grid_(grid), cells_(grid.cells()) {
        for (int r = grid.rows() - 1; r >= 0 && lastRow_ < 0; --r) {
            if (grid.rowHoldsLiveCell(r)) {
                lastRow_ = r;
            }
        }
        // One past the last cell of the last row with a live cell: last row 2 of 9 columns gives
        // 27. Without live cells lastRow_ stays −1 and the end is 0, so searches stop at once.
        end_ = static_cast<int64_t>(lastRow_ + 1) * grid.columns();
    }

    int64_t end() const { return end_; }
    bool isLive(int64_t index) const { return cells_[static_cast<size_t>(index)].live; }
    const DigitGrid::Cell& cell(int64_t index) const { return cells_[static_cast<size_t>(index)]; }

    // The nearest partner of the live cell at `index` that matches its digit and passes `accept`.
    template <class Accept>
    int64_t firstMatchingPartner(int64_t index, Accept accept) const {
        const int digit = cell(index).digit;
        int64_t best = kNone;
        auto consider = [&](int64_t candidate) {
            // The smallest index wins whichever direction found it, so the order of the four calls
            // below does not affect the result. Accept runs last, on candidates that already match
            // and would improve on the best.
            if (candidate != kNone && (best == kNone || candidate < best) &&
                digitsMatch(digit, cell(candidate).digit) && accept(candidate)) {
                best = candidate;
            }
        };
        // Looking forward is enough: every pair is found from whichever of its cells comes first
        // in reading order.
        consider(nextInReadingOrder(index));
        consider(nextAlong(index, -1));
        consider(nextAlong(index, 0));
        consider(nextAlong(index, 1));
        return best;
    }

private:
    int64_t nextInReadingOrder(int64_t index) const {
        for (int64_t j = index + 1; j < end_; ++j) {
            if (isLive(j)) {
                return j;
            }
        }
        return kNone;
    }

    // Down one row at a time, moving `columnStep` columns each row.
    int64_t nextAlong(int64_t index, int columnStep) const {
        const int columns = grid_.columns();
        int row = static_cast<int>(index / columns);
        int column = static_cast<int>(index % columns);
        while (++row <= lastRow_) {
            column += columnStep;
            // Without this test a diagonal step off the side would compute the index of a cell in
            // a neighbouring row.
            if (column < 0 || column >= columns) {
                return kNone;
            }
            const int64_t j = static_cast<int64_t>(row) * columns + column;
            if (isLive(j)) {
                // The walk ends at the first live cell even if its digit does not match, because
                // that cell blocks everything behind it.
                return j;
            }
        }
        return kNone;
    }

    const DigitGrid& grid_;
    const std::vector<DigitGrid::Cell>& cells_;
    int lastRow_ = -1;
    int64_t end_ = 0;
};

}  // namespace

void cellsBetween(const DigitGrid& grid, IntVec2 a, IntVec2 b, std::vector<IntVec2>& out) {
    // The buffer is emptied first, so a caller can reuse it between calls.
    out.clear();
    auto take = [&](int64_t row, int64_t column) {
        const IntVec2 p{static_cast<int32_t>(row), static_cast<int32_t>(column)};
        if (grid.isInside(p) && grid.isLive(p)) {
            out.push_back(p);
        }
    };
    // Rows outside the grid hold nothing, so every walk is clipped to the grid's rows and columns.
    const int64_t lastRow = grid.rows() - 1;
    const int64_t lastColumn = grid.columns() - 1;
    // The differences are taken in 64 bits because two 32-bit coordinates can lie further apart
    // than 32 bits hold.
    const int64_t dRow = int64_t{b.row} - a.row;
    const int64_t dColumn = int64_t{b.column} - a.column;

    // Cells sharing a row, column or diagonal are judged along that line alone; the reading-order
    // path below serves the other positions. Along a row or column the result runs upward in
    // index, whichever end is a.
    if (dRow == 0) {
        const int64_t from = std::max<int64_t>(std::min(a.column, b.column) + int64_t{1}, 0);
        const int64_t to = std::min<int64_t>(std::max(a.column, b.column) - int64_t{1}, lastColumn);
        for (int64_t c = from; c <= to; ++c) {
            take(a.row, c);
        }
    } else if (dColumn == 0) {
        const int64_t from = std::max<int64_t>(std::min(a.row, b.row) + int64_t{1}, 0);
        const int64_t to = std::min<int64_t>(std::max(a.row, b.row) - int64_t{1}, lastRow);
        for (int64_t r = from; r <= to; ++r) {
            take(r, a.column);
        }
    } else if (std::llabs(dRow) == std::llabs(dColumn)) {
        const int64_t rowStep = sign(dRow);
        const int64_t columnStep = sign(dColumn);
        // Steps k = 1 .. distance − 1, limited to those that land on a row of the grid.
        int64_t kFrom = 1;
        int64_t kTo = std::llabs(dRow) - 1;
        // Row a.row + k × rowStep must stay from 0 to lastRow, which bounds k on both sides.
        // Columns are left to the inside test in take.
        if (rowStep > 0) {
            kFrom = std::max(kFrom, -int64_t{a.row});
            kTo = std::min(kTo, lastRow - a.row);
        } else {
            kFrom = std::max(kFrom, a.row - lastRow);
            kTo = std::min(kTo, int64_t{a.row});
        }
        for (int64_t k = kFrom; k <= kTo; ++k) {
            take(a.row + k * rowStep, a.column + k * columnStep);
        }
    } else if (dRow > 0) {
        for (int64_t c = std::max<int64_t>(a.column + int64_t{1}, 0); c <= lastColumn; ++c) {
            take(a.row, c);
        }
        for (int64_t r = std::max<int64_t>(a.row + int64_t{1}, 0);
             r <= std::min<int64_t>(b.row - int64_t{1}, lastRow); ++r) {
            for (int64_t c = 0; c <= lastColumn; ++c) {
                take(r, c);
            }
        }
        for (int64_t c = 0; c <= std::min<int64_t>(b.column - int64_t{1}, lastColumn); ++c) {
            take(b.row, c);
        }
    } else {
        for (int64_t c = std::min<int64_t>(a.column - int64_t{1}, lastColumn); c >= 0; --c) {
            take(a.row, c);
        }
        for (int64_t r = std::min<int64_t>(a.row - int64_t{1}, lastRow);
             r >= std::max<int64_t>(b.row + int64_t{1}, 0); --r) {
            for (int64_t c = lastColumn; c >= 0; --c) {
                take(r, c);
            }
        }
        for (int64_t c = lastColumn; c >= std::max<int64_t>(b.column + int64_t{1}, 0); --c) {
            take(b.row, c);
        }
    }
}

std::vector<IntVec2> cellsBetween(const DigitGrid& grid, IntVec2 a, IntVec2 b) {
    std::vector<IntVec2> out;
    cellsBetween(grid, a, b, out);
    return out;
}

bool isPair(const DigitGrid& grid, IntVec2 a, IntVec2 b) {
    // Equal positions need their own refusal: nothing lies between a cell and itself, so a digit
    // that matches itself would otherwise pair with itself.
    if (!grid.isInside(a) || !grid.isInside(b) || a == b) {
        return false;
    }
    const DigitGrid::Cell& first = grid.at(a);
    const DigitGrid::Cell& second = grid.at(b);
    if (!first.occupied || !second.occupied || !digitsMatch(first.digit, second.digit)) {
        return false;
    }
    // Kept between calls to reuse its memory, and separate for each thread so that parallel checks
    // do not share it.
    thread_local std::vector<IntVec2> between;
    cellsBetween(grid, a, b, between);
    return between.empty();
}

int diagonalDistance(IntVec2 a, IntVec2 b) {
    const int64_t dRow = std::llabs(int64_t{b.row} - a.row);
    const int64_t dColumn = std::llabs(int64_t{b.column} - a.column);
    // Cells (2, 5) and (5, 2) give 3. Zero stands for positions off a common diagonal, for equal
    // positions, and for a distance too large for an int.
    return dRow == dColumn && dRow <= INT32_MAX ? static_cast<int>(dRow) : 0;
}

bool anyPairLeft(const DigitGrid& grid) {
    const PartnerWalk walk(grid);
    for (int64_t i = 0; i < walk.end(); ++i) {
        if (walk.isLive(i) &&
            walk.firstMatchingPartner(i, [](int64_t) { return true; }) != PartnerWalk::kNone) {
            return true;
        }
    }
    return false;
}

std::optional<CellPair> firstOpenPair(const DigitGrid& grid, bool preferCollectItems) {
    const PartnerWalk walk(grid);
    std::optional<CellPair> first;
    auto pairAt = [&](int64_t i, int64_t j) {
        return CellPair{grid.positionOf(static_cast<size_t>(i)), grid.positionOf(static_cast<size_t>(j))};
    };
    for (int64_t i = 0; i < walk.end(); ++i) {
        if (!walk.isLive(i)) {
            continue;
        }
        const int64_t j = walk.firstMatchingPartner(i, [](int64_t) { return true; });
        if (j == PartnerWalk::kNone) {
            // A cell with no partner at all cannot have a collect-item partner either, so the
            // second search is skipped.
            continue;
        }
        if (!preferCollectItems) {
            return pairAt(i, j);
        }
        // The earliest pair is remembered as the fallback while the search goes on for one with a
        // collect item.
        if (!first) {
            first = pairAt(i, j);
        }
        const bool iIsItem = walk.cell(i).kind == kCubeCollectItem;
        // If this cell is itself an item, its nearest partner will do; otherwise the partner must
        // be the item, even when a nearer ordinary one exists.
        const int64_t withItem = iIsItem ? j : walk.firstMatchingPartner(i, [&](int64_t candidate) {
            return walk.cell(candidate).kind == kCubeCollectItem;
        });
        if (withItem != PartnerWalk::kNone) {
            return pairAt(i, withItem);
        }
    }
    // Reached when no pair qualified earlier: the fallback with the preference on, or empty when
    // the board has no open pair.
    return first;
}

}  // namespace board
