/*
 * Lists the live cells row by row, left to right, then tries each cell with the ones after it
 * through isPair. That order ranks the pairs by their first cell, then by their second, so the
 * first hit is the pair a faster query has to return as well. The scans read the grid and leave it
 * unchanged.
 */
#pragma once

// The board-wide pair queries written as the plain double loops over every pair of live cells. They
// are the reference the linear queries are checked against, and the baseline of the benchmarks.

#include <optional>
#include <vector>

#include "board/CubeType.h"
#include "board/DigitGrid.h"
#include "board/PairRules.h"

namespace boardtest {

inline std::vector<IntVec2> liveCellsInReadingOrder(const board::DigitGrid& grid) {
    std::vector<IntVec2> live;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            if (grid.isLive(IntVec2{r, c})) {
                live.push_back(IntVec2{r, c});
            }
        }
    }
    return live;
}

inline bool anyPairLiteral(const board::DigitGrid& grid) {
    const std::vector<IntVec2> live = liveCellsInReadingOrder(grid);
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (board::isPair(grid, live[i], live[j])) {
                return true;
            }
        }
    }
    return false;
}

// The preference turns the early return into a longer search: the first pair found is held in
// first, and a later pair with a collect item overrules it. Without such an item the held pair
// comes back, and without a pair the result is nullopt.
inline std::optional<board::CellPair> firstPairLiteral(const board::DigitGrid& grid,
                                                       bool preferCollectItems) {
    const std::vector<IntVec2> live = liveCellsInReadingOrder(grid);
    std::optional<board::CellPair> first;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (!board::isPair(grid, live[i], live[j])) {
                continue;
            }
            const board::CellPair pair{live[i], live[j]};
            if (!preferCollectItems) {
                return pair;
            }
            if (!first) {
                first = pair;
            }
            if (grid.at(live[i]).kind == kCubeCollectItem || grid.at(live[j]).kind == kCubeCollectItem) {
                return pair;
            }
        }
    }
    return first;
}

}  // namespace boardtest
