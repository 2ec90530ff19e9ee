#pragma once

#include <optional>
#include <vector>

#include "IntVec2.h"
#include "board/DigitGrid.h"

namespace board {

struct CellPair {
    IntVec2 first;
    IntVec2 second;

    friend bool operator==(const CellPair& a, const CellPair& b) {
        return a.first == b.first && a.second == b.second;
    }
};

// Two digits can go together when they are equal or sum to 10.
inline bool digitsMatch(int a, int b) {
    return a == b || a + b == 10;
}

// The live cells strictly between two positions: along their row, their column or their diagonal when
// they share one, else along the reading order (forward when b lies below a, backward when above), in
// the order of that walk from a. Dead and empty cells never block. The set does not depend on which
// position comes first; reading order does not wrap from the last row to the first.
void cellsBetween(const DigitGrid& grid, IntVec2 a, IntVec2 b, std::vector<IntVec2>& out);
std::vector<IntVec2> cellsBetween(const DigitGrid& grid, IntVec2 a, IntVec2 b);

// Two different occupied cells inside the grid whose digits match with no live cell between them.
// Callers pass live cells; like the board's own test it does not look at their live flags.
bool isPair(const DigitGrid& grid, IntVec2 a, IntVec2 b);

// The row distance of two positions on a common diagonal, 0 otherwise.
int diagonalDistance(IntVec2 a, IntVec2 b);

// Whether any two live cells form a pair.
bool anyPairLeft(const DigitGrid& grid);

// The first pair of the hint scan: live cells i < j in reading order, i in the outer loop, j in the
// inner. With preferCollectItems the first pair that holds a collect item (kind 3) wins when there is
// one, and the first pair otherwise.
std::optional<CellPair> firstOpenPair(const DigitGrid& grid, bool preferCollectItems = false);

}  // namespace board
