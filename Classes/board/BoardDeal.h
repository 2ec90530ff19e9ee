#pragma once

#include <cstdint>
#include <vector>

#include "board/CollectItemData.h"
#include "board/DigitGrid.h"

namespace engine {
class Random;
}

namespace board {

// What a new board is dealt from.
struct DealSpec {
    int rows = 0;                        // rows of the grid
    int columns = 0;                     // columns of the grid
    int dealtRows = 0;                   // rows filled from the top
    std::vector<int32_t> digits;         // the table's digits in reading order; missing ones are drawn
    std::vector<CollectItemData> items;  // cells that become collect items
};

// A new board: every cell of the dealt rows, in reading order, draws a digit 1 to 9 from the random
// source, and the table's entry of that cell, when it has one, takes its place. A digit 1 to 9 makes
// a live cell (a collect item when listed); any other value leaves the cell empty.
DigitGrid dealBoard(const DealSpec& spec, engine::Random& random);

// The fixed first boards of score-target and round-target games (27 digits each), which those games
// deal instead of a table: in round 1 of a score-target game the board of its target index; in a
// round-target game of index 0 or 1, up to round 2 or 4, the board of its round. Nothing for any other
// game. No game of this build is one: their stored indexes are raised past them at every start.
const std::vector<int32_t>* presetBoard(bool scoreTarget, int scoreTargetIndex, bool roundTarget,
                                        int roundTargetIndex, int round);

// Digits 1 to 9 drawn for `rows` rows of `columns` cells, in reading order.
std::vector<int32_t> randomDigits(int rows, int columns, engine::Random& random);

}  // namespace board
