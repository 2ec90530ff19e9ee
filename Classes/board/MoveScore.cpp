/*
 * Scores one move from plain facts, without touching the board or the game. The distance between
 * the two cells decides both the touching bonus and the combo kind, and the resulting points also
 * feed the collect progress in some kinds of game.
 */
#include "board/MoveScore.h"

#include <cstdint>
#include <cstdlib>

#include "app/SafeNumbers.h"
#include "board/GameCollectType.h"

namespace board {

namespace {

int64_t distance(int32_t a, int32_t b) {
    // Widening before the subtraction keeps far-apart 32-bit positions from overflowing.
    return std::llabs(int64_t{a} - b);
}

}  // namespace

bool cellsTouch(IntVec2 a, IntVec2 b) {
    return distance(a.row, b.row) <= 1 && distance(a.column, b.column) <= 1;
}

float movePoints(bool boardEmpty, bool touching, int deletedRows, int round) {
    const float base =
        (boardEmpty ? 150.0f : 0.0f) + (touching ? 1.0f : 4.0f) + 10.0f * static_cast<float>(deletedRows);
    // A distant pair that deletes one row in round 3 earns (4 + 10) × 3 = 42.
    return base * static_cast<float>(round);
}

int pairComboKind(IntVec2 a, IntVec2 b) {
    const int64_t rows = distance(a.row, b.row);
    const int64_t columns = distance(a.column, b.column);
    if (rows == columns && rows >= 2) {
        return 1;
    }
    if ((rows == 0 && columns >= 5) || (columns == 0 && rows >= 5)) {
        return 2;
    }
    // This holds for rows alone: cells one column and several rows apart get 0.
    if (rows == 1 && columns >= 2) {
        return 3;
    }
    return 0;
}

const char* comboTextKey(int kind) {
    switch (kind) {
        case 1:
            return "end_percent_new_9";
        case 2:
            return "end_percent_new_13";
        case 3:
            return "end_percent_new_12";
        case 4:
            return "end_percent_new_11";
        default:
            return "";
    }
}

MoveScore scoreMove(const MoveFacts& move) {
    MoveScore score;
    score.deletedRows = move.deletedRows;
    score.points =
        movePoints(move.boardEmpty, cellsTouch(move.first, move.second), move.deletedRows, move.round);
    // A deleted row outranks the pair's shape, so a long diagonal that also clears a row is kind
    // 4.
    score.comboKind = move.deletedRows > 0 ? 4 : pairComboKind(move.first, move.second);
    switch (move.collectType) {
        case kCollectFlowers:
        case kCollectTargetScore:
            // Points grow with the round; even a round no game reaches gives a defined count.
            score.firstCount = safenumbers::toInt(score.points);
            break;
        case kCollectLeaves:
        case kCollectBubbles:
            score.firstCount = move.firstIsCollectItem ? 1 : 0;
            score.secondCount = move.secondIsCollectItem ? 1 : 0;
            break;
        default:
            break;
    }
    return score;
}

}  // namespace board
