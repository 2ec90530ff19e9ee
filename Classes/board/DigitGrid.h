#pragma once

#include <cstddef>
#include <vector>

#include "IntVec2.h"
#include "board/CubeType.h"

namespace board {

// The board as plain data: rows × columns cells, each empty or holding a digit that is live or dead.
// The board rules work on this; the board layer builds one from its cells when it asks them.
class DigitGrid {
public:
    struct Cell {
        bool occupied = false;
        bool live = false;
        int digit = 0;
        int kind = kCubePlain;  // CubeType
    };

    DigitGrid() = default;
    DigitGrid(int rows, int columns);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    size_t size() const { return cells_.size(); }

    bool isInside(IntVec2 p) const {
        return p.row >= 0 && p.row < rows_ && p.column >= 0 && p.column < columns_;
    }
    // Positions outside the grid read as empty cells.
    const Cell& at(IntVec2 p) const { return isInside(p) ? cells_[indexOf(p)] : kEmpty; }
    const Cell& at(int row, int column) const { return at(IntVec2{row, column}); }
    bool isLive(IntVec2 p) const { return at(p).live; }

    // Writes are ignored outside the grid.
    void set(IntVec2 p, const Cell& cell);
    // A new live cell.
    void place(IntVec2 p, int digit, int kind = kCubePlain) { set(p, Cell{true, true, digit, kind}); }
    void kill(IntVec2 p);
    void erase(IntVec2 p);

    bool rowHoldsCell(int row) const;
    bool rowHoldsLiveCell(int row) const;
    bool isEmpty() const;

    size_t indexOf(IntVec2 p) const { return static_cast<size_t>(p.row) * columns_ + p.column; }
    IntVec2 positionOf(size_t index) const {
        return IntVec2{static_cast<int>(index / columns_), static_cast<int>(index % columns_)};
    }
    const std::vector<Cell>& cells() const { return cells_; }

private:
    static const Cell kEmpty;

    int rows_ = 0;
    int columns_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace board
