/*
 * Feeds hand-made moves to scoreMove and compares points, combo kind and collect counts with
 * values worked out beforehand. The expected points follow one sum: 1 for a touching pair or 4 for
 * one further apart, plus 10 per deleted row, plus 150 when the board is emptied, the whole
 * multiplied by the round. The collect counts build on that result, since two kinds of game
 * measure progress in points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameCollectType.h"
#include "board/MoveScore.h"

using board::MoveFacts;
using board::MoveScore;

namespace {

struct PointsCase {
    const char* name;
    IntVec2 a;
    IntVec2 b;
    int deletedRows;
    bool boardEmpty;
    int round;
    float points;
    // A gap of five columns within a row earns kind 2, one of four columns stays at 0. Touching
    // fives have kind 0 alone and kind 4 once their move deletes a row.
    int comboKind;
};

}  // namespace

TEST(MoveScore, PointsAndComboKindOfAMove) {
    // The emptied board shows the whole sum: (1 + 10 + 150) * 2 = 322. The far pair that deleted
    // two rows gives (4 + 20) * 2 = 48.
    const std::vector<PointsCase> cases = {
        {"touching fives, round 1", {4, 4}, {4, 5}, 0, false, 1, 1.0f, 0},
        {"fives three columns apart, round 1", {4, 2}, {4, 5}, 0, false, 1, 4.0f, 0},
        {"touching fives, round 3", {4, 4}, {4, 5}, 0, false, 3, 3.0f, 0},
        {"fives three columns apart, round 3", {4, 2}, {4, 5}, 0, false, 3, 12.0f, 0},
        {"diagonal neighbours touch", {4, 4}, {5, 5}, 0, false, 1, 1.0f, 0},
        {"a row deleted", {4, 4}, {4, 5}, 1, false, 1, 11.0f, 4},
        {"a far pair that deleted two rows, round 2", {0, 0}, {2, 5}, 2, false, 2, 48.0f, 4},
        {"the board emptied: touching pair, one row, round 2", {0, 3}, {0, 4}, 1, true, 2, 322.0f, 4},
        {"diagonal two rows apart", {0, 2}, {2, 0}, 0, false, 1, 4.0f, 1},
        {"diagonal five rows apart", {6, 1}, {1, 6}, 0, false, 1, 4.0f, 1},
        {"one row, five columns apart", {3, 1}, {3, 6}, 0, false, 1, 4.0f, 2},
        {"one column, five rows apart", {1, 3}, {6, 3}, 0, false, 1, 4.0f, 2},
        {"one row, four columns apart", {3, 1}, {3, 5}, 0, false, 1, 4.0f, 0},
        {"neighbouring rows, far columns", {4, 8}, {5, 1}, 0, false, 1, 4.0f, 3},
        {"neighbouring rows, two columns apart", {4, 3}, {5, 5}, 0, false, 1, 4.0f, 3},
        {"neighbouring rows, touching", {4, 8}, {5, 7}, 0, false, 1, 1.0f, 0},
        {"reading order across rows", {2, 7}, {4, 3}, 0, false, 1, 4.0f, 0},
    };
    for (const PointsCase& c : cases) {
        MoveFacts move;
        move.first = c.a;
        move.second = c.b;
        move.deletedRows = c.deletedRows;
        move.boardEmpty = c.boardEmpty;
        move.round = c.round;
        const MoveScore score = board::scoreMove(move);
        EXPECT_FLOAT_EQ(score.points, c.points) << c.name;
        EXPECT_EQ(score.comboKind, c.comboKind) << c.name;
        EXPECT_EQ(score.deletedRows, c.deletedRows) << c.name;
        // The kind depends on where the two cells lie and not on which was picked first.
        EXPECT_EQ(board::pairComboKind(c.b, c.a), board::pairComboKind(c.a, c.b)) << c.name << " (reversed)";
    }
}

TEST(MoveScore, ComboTextKeys) {
    // The numbers in the keys do not follow the order of the kinds. A kind outside 1 to 4 must
    // give an empty string and not a null pointer, which EXPECT_STREQ tells apart.
    EXPECT_STREQ(board::comboTextKey(1), "end_percent_new_9");
    EXPECT_STREQ(board::comboTextKey(2), "end_percent_new_13");
    EXPECT_STREQ(board::comboTextKey(3), "end_percent_new_12");
    EXPECT_STREQ(board::comboTextKey(4), "end_percent_new_11");
    EXPECT_STREQ(board::comboTextKey(0), "");
    EXPECT_STREQ(board::comboTextKey(5), "");
}

namespace {

struct CollectCase {
    const char* name;
    int collectType;
    bool firstIsItem;
    bool secondIsItem;
    // For leaves and bubbles each count belongs to its own cell. Flowers and target score put the
    // points of the whole move in the first count and leave the second at 0.
    int firstCount;
    int secondCount;
};

}  // namespace

TEST(MoveScore, CollectProgressByKindOfGame) {
    // A move far apart that deleted one row in round 2: 28 points.
    const std::vector<CollectCase> cases = {
        {"nothing collected", kCollectNone, true, true, 0, 0},
        {"leaf with a plain cell", kCollectLeaves, true, false, 1, 0},
        {"plain cell with a leaf", kCollectLeaves, false, true, 0, 1},
        {"two bubbles", kCollectBubbles, true, true, 1, 1},
        {"flowers grow by the points", kCollectFlowers, true, true, 28, 0},
        {"target score grows by the points", kCollectTargetScore, false, false, 28, 0},
    };
    for (const CollectCase& c : cases) {
        MoveFacts move;
        move.first = {0, 0};
        move.second = {3, 4};
        move.deletedRows = 1;
        move.round = 2;
        move.collectType = c.collectType;
        move.firstIsCollectItem = c.firstIsItem;
        move.secondIsCollectItem = c.secondIsItem;
        const MoveScore score = board::scoreMove(move);
        // (4 + 10) * 2 = 28 in each case: the kind of game and the items change the counts, not
        // the points.
        EXPECT_FLOAT_EQ(score.points, 28.0f) << c.name;
        EXPECT_EQ(score.firstCount, c.firstCount) << c.name;
        EXPECT_EQ(score.secondCount, c.secondCount) << c.name;
    }
}
