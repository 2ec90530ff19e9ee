/*
 * Moves collect items between neighbouring live cells in two steps: a plan chosen from an
 * unchanged grid, then its application. What hops is the cell's kind; the digits stay where they
 * are.
 */
#include "board/BubbleHop.h"

#include "engine/base/Random.h"

namespace board {

std::vector<IntVec2> liveNeighbours(const DigitGrid& grid, IntVec2 position) {
    std::vector<IntVec2> around;
    for (int dRow = -1; dRow <= 1; ++dRow) {
        for (int dColumn = -1; dColumn <= 1; ++dColumn) {
            const IntVec2 p{position.row + dRow, position.column + dColumn};
            // The centre is left out, and positions past an edge read as not live, so border cells
            // need no separate test.
            if ((dRow || dColumn) && grid.isLive(p)) {
                around.push_back(p);
            }
        }
    }
    return around;
}

std::vector<BubbleMove> planBubbleHop(const DigitGrid& grid, engine::Random& random) {
    // Per cell: whether it may still take a bubble in this pass.
    std::vector<bool> free(grid.size(), false);
    std::vector<IntVec2> bubbles;
    for (size_t i = 0; i < grid.size(); ++i) {
        const DigitGrid::Cell& cell = grid.cells()[i];
        if (!cell.live) {
            continue;
        }
        if (cell.kind == kCubeCollectItem) {
            // A bubble's own cell is never marked free, so a cell vacated in this pass cannot be
            // taken by a later bubble.
            bubbles.push_back(grid.positionOf(i));
        } else {
            free[i] = true;
        }
    }
    std::vector<BubbleMove> moves;
    std::vector<IntVec2> candidates;
    for (const IntVec2& bubble : bubbles) {
        candidates.clear();
        for (const IntVec2& p : liveNeighbours(grid, bubble)) {
            if (free[grid.indexOf(p)]) {
                candidates.push_back(p);
            }
        }
        if (candidates.empty()) {
            continue;
        }
        const IntVec2 to = candidates[random.index(candidates.size())];
        // If two bubbles share one free neighbour, the first in reading order takes it and the
        // second must find another or stay.
        free[grid.indexOf(to)] = false;
        moves.push_back(BubbleMove{bubble, to});
    }
    return moves;
}

void applyBubbleHop(DigitGrid& grid, const std::vector<BubbleMove>& moves) {
    // No cell appears in two planned moves, so the order in which they are applied does not change
    // the result.
    for (const BubbleMove& move : moves) {
        DigitGrid::Cell from = grid.at(move.from);
        DigitGrid::Cell to = grid.at(move.to);
        from.kind = kCubePlain;
        to.kind = kCubeCollectItem;
        grid.set(move.from, from);
        grid.set(move.to, to);
    }
}

}  // namespace board
