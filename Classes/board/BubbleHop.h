#pragma once

#include <vector>

#include "IntVec2.h"
#include "board/DigitGrid.h"

namespace engine {
class Random;
}

namespace board {

// One bubble's hop to a neighbouring cell.
struct BubbleMove {
    IntVec2 from;
    IntVec2 to;
};

// The live neighbours of a position, in the order up-left, up, up-right, left, right, down-left,
// down, down-right.
std::vector<IntVec2> liveNeighbours(const DigitGrid& grid, IntVec2 position);

// The hops of one pass: each bubble (a live collect item), in reading order, moves to a live
// neighbour drawn uniformly among those that held no bubble when the pass began and that no earlier
// bubble of the pass took; a bubble with no such neighbour stays.
std::vector<BubbleMove> planBubbleHop(const DigitGrid& grid, engine::Random& random);
void applyBubbleHop(DigitGrid& grid, const std::vector<BubbleMove>& moves);

}  // namespace board
