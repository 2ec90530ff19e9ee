#pragma once

#include "IntVec2.h"

namespace board {

// The facts of one move that its score depends on.
struct MoveFacts {
    IntVec2 first;  // positions when the pair was made
    IntVec2 second;
    bool firstIsCollectItem = false;
    bool secondIsCollectItem = false;
    int deletedRows = 0;
    bool boardEmpty = false;  // nothing left on the board after the rows went
    int round = 1;            // the points multiplier
    int collectType = 0;      // GameCollectType of the game
};

// What a move earns: its points, the two parts of its collect progress and its combo kind.
struct MoveScore {
    float points = 0.0f;
    int firstCount = 0;
    int secondCount = 0;
    int comboKind = 0;
    int deletedRows = 0;
};

// The two cells touch, diagonals included.
bool cellsTouch(IntVec2 a, IntVec2 b);
// ((board empty ? 150 : 0) + (touching ? 1 : 4) + 10 × deleted rows) × round.
float movePoints(bool boardEmpty, bool touching, int deletedRows, int round);
// Combo kind of a pair that deleted no row: 1 on a diagonal at least two rows apart; 2 five or more
// apart in a row or a column; 3 in neighbouring rows at least two columns apart; otherwise 0.
int pairComboKind(IntVec2 a, IntVec2 b);
// The text key of a combo kind for the combo label; empty for kinds other than 1 to 4.
const char* comboTextKey(int kind);

MoveScore scoreMove(const MoveFacts& move);

}  // namespace board
