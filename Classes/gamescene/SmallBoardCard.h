#pragma once

#include <vector>

class GameMapLayer;
class NumberCube;

namespace engine {
class Sprite;
}

// The picture of the top of a board on its card: the card "diban.png", a 9 × 9 grid of lines with a
// border over 0.85 of it, and a copy of each cell of the board's first nine rows and columns, dead or
// alive as it is. The final board after a game and the revive offer show it.
class SmallBoardCard {
public:
    // At most nine rows of at most nine cells, null where a cell is empty.
    using Rows = std::vector<std::vector<const NumberCube*>>;

    static Rows topRows(const GameMapLayer& board);
    // Never null: a missing picture leaves an empty card of the right parts.
    static engine::Sprite* create(const Rows& rows);
};
