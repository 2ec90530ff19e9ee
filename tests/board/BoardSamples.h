#pragma once

// Boards for the pair-rule tests and benchmarks: random boards of any density, boards with no pair
// left, and boards reached by playing.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/CubeType.h"
#include "board/DigitGrid.h"
#include "board/PairRules.h"

namespace boardtest {

// One text line per row: '.' empty, '1'..'9' a live digit, 'a'..'i' a live collect item holding 1..9,
// 'x' a dead cell. Rows may be shorter than `columns`; missing rows are empty.
inline board::DigitGrid boardFromText(const std::vector<std::string>& lines, int columns = 9, int rows = 0) {
    board::DigitGrid grid(std::max(rows, static_cast<int>(lines.size())), columns);
    for (size_t r = 0; r < lines.size(); ++r) {
        for (size_t c = 0; c < lines[r].size(); ++c) {
            const IntVec2 p{static_cast<int>(r), static_cast<int>(c)};
            const char ch = lines[r][c];
            if (ch >= '1' && ch <= '9') {
                grid.place(p, ch - '0');
            } else if (ch >= 'a' && ch <= 'i') {
                grid.place(p, ch - 'a' + 1, kCubeCollectItem);
            } else if (ch == 'x') {
                grid.place(p, 1);
                grid.kill(p);
            }
        }
    }
    return grid;
}

inline std::string boardToText(const board::DigitGrid& grid) {
    std::string text;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            const board::DigitGrid::Cell& cell = grid.at(r, c);
            if (!cell.occupied) {
                text += '.';
            } else if (!cell.live) {
                text += 'x';
            } else {
                text += static_cast<char>((cell.kind == kCubeCollectItem ? 'a' - 1 : '0') + cell.digit);
            }
        }
        text += '\n';
    }
    return text;
}

struct BoardShape {
    double fill = 1.0;   // share of cells, in reading order from the top, that hold a cell
    double dead = 0.0;   // share of those cells that are dead
    double holes = 0.0;  // share of cells inside the filled part left empty
    double items = 0.0;  // share of live cells that are collect items
};

inline int randomDigit(std::mt19937& random) {
    return std::uniform_int_distribution<int>(1, 9)(random);
}

inline bool chance(std::mt19937& random, double p) {
    return std::uniform_real_distribution<double>(0, 1)(random) < p;
}

inline board::DigitGrid randomBoard(int rows, int columns, const BoardShape& shape, std::mt19937& random) {
    board::DigitGrid grid(rows, columns);
    const size_t filled = static_cast<size_t>(shape.fill * static_cast<double>(grid.size()) + 0.5);
    for (size_t i = 0; i < filled && i < grid.size(); ++i) {
        if (chance(random, shape.holes)) {
            continue;
        }
        const IntVec2 p = grid.positionOf(i);
        grid.place(p, randomDigit(random), chance(random, shape.items) ? kCubeCollectItem : kCubePlain);
        if (chance(random, shape.dead)) {
            grid.kill(p);
        }
    }
    return grid;
}

// Digits that go together fall in one of five classes: {1, 9}, {2, 8}, {3, 7}, {4, 6}, {5}.
inline int digitClass(int digit) {
    return digit <= 5 ? digit : 10 - digit;
}

inline int digitOfClass(int cls, std::mt19937& random) {
    return cls == 5 || chance(random, 0.5) ? cls : 10 - cls;
}

// Gives every live cell a digit that goes with none of the live cells that could pair with it from
// before it in reading order: the previous live cell, and the nearest live cells straight above,
// up-left and up-right. Four neighbours leave at least one of the five classes free, and the literal
// scan confirms the result has no pair.
inline void removeEveryPair(board::DigitGrid& grid, std::mt19937& random) {
    auto nearestLive = [&](IntVec2 p, int dRow, int dColumn) -> const board::DigitGrid::Cell* {
        for (p = IntVec2{p.row + dRow, p.column + dColumn}; grid.isInside(p);
             p = IntVec2{p.row + dRow, p.column + dColumn}) {
            if (grid.isLive(p)) {
                return &grid.at(p);
            }
        }
        return nullptr;
    };
    const board::DigitGrid::Cell* previous = nullptr;
    for (size_t i = 0; i < grid.size(); ++i) {
        const IntVec2 p = grid.positionOf(i);
        board::DigitGrid::Cell cell = grid.at(p);
        if (!cell.live) {
            continue;
        }
        bool taken[6] = {};
        for (const board::DigitGrid::Cell* other :
             {previous, nearestLive(p, -1, 0), nearestLive(p, -1, -1), nearestLive(p, -1, 1)}) {
            if (other) {
                taken[digitClass(other->digit)] = true;
            }
        }
        std::vector<int> free;
        for (int cls = 1; cls <= 5; ++cls) {
            if (!taken[cls]) {
                free.push_back(cls);
            }
        }
        cell.digit =
            digitOfClass(free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(random)], random);
        grid.set(p, cell);
        previous = &grid.at(p);
    }
}

// A full board of live digits with no pair: a 2 × 2 pattern of classes, so that no two touching
// cells, nor the last cell of a row and the first cell of the next, share one.
inline board::DigitGrid fullBoardWithoutPair(int rows, int columns, std::mt19937& random) {
    board::DigitGrid grid(rows, columns);
    for (size_t i = 0; i < grid.size(); ++i) {
        const IntVec2 p = grid.positionOf(i);
        grid.place(p, digitOfClass(1 + 2 * (p.row % 2) + (p.column % 2), random));
    }
    return grid;
}

}  // namespace boardtest
