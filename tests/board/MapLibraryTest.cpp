/*
 * Checks how a round and an offset pick a row of the weight table, how a scripted random number
 * picks a library from that row, and how the end of a game moves the offset for the next one. The
 * expected values are written out here, so a change to the table or to a limit has to be made in
 * both places. The draws go through the shared random generator, which is scripted for one test
 * and released at its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/MapLibrary.h"
#include "engine/base/Random.h"

namespace {

// Takes the row counted from 0, so round 1 is row 0, and copies its weights into a vector that
// gtest can compare and print whole.
std::vector<int> weightsOf(int row) {
    const board::MapLibWeightRow& weights = board::kMapLibWeights[row];
    return std::vector<int>(weights.weights, weights.weights + board::kMapLibCount);
}

}  // namespace

TEST(MapLibrary, TheWeightTableHoldsEveryRoundsRowsAndWeights) {
    // Round, lowest and highest row a shifted draw may use (1-based), the weights of libraries 1 to 10.
    const struct {
        int lowest;
        int highest;
        // Each row adds up to 100, the span of the draw, so the running sum reaches any u.
        std::vector<int> weights;
    } table[board::kMapLibCount] = {
        {1, 3, {50, 40, 10, 0, 0, 0, 0, 0, 0, 0}},       {1, 4, {45, 35, 15, 5, 0, 0, 0, 0, 0, 0}},
        {1, 5, {40, 30, 20, 10, 0, 0, 0, 0, 0, 0}},      {2, 6, {35, 25, 25, 15, 0, 0, 0, 0, 0, 0}},
        {3, 7, {30, 25, 25, 15, 5, 0, 0, 0, 0, 0}},      {4, 8, {25, 20, 20, 20, 10, 5, 0, 0, 0, 0}},
        {5, 9, {20, 20, 20, 15, 15, 5, 5, 0, 0, 0}},     {6, 10, {15, 15, 15, 15, 15, 10, 10, 5, 0, 0}},
        {7, 10, {10, 15, 15, 15, 10, 10, 10, 10, 5, 0}}, {8, 10, {5, 10, 10, 15, 15, 10, 10, 10, 10, 5}},
    };
    for (int row = 0; row < board::kMapLibCount; ++row) {
        SCOPED_TRACE(row + 1);
        EXPECT_EQ(board::kMapLibWeights[row].lowestRow, table[row].lowest);
        EXPECT_EQ(board::kMapLibWeights[row].highestRow, table[row].highest);
        EXPECT_EQ(weightsOf(row), table[row].weights);
    }
}

TEST(MapLibrary, AnOffsetMovesTheDrawWithinTheRowsItsRoundAllows) {
    const struct {
        int round;
        int offset;
        // Counted from 0, unlike the 1-based limits of the table. Round 4 starts at row 3; offset
        // 3 asks for row 6, but its highest row is 6 counted from 1, so the result is 5.
        int row;
        std::vector<int> weights;
    } cases[] = {
        {4, 0, 3, {35, 25, 25, 15, 0, 0, 0, 0, 0, 0}},
        {4, 1, 4, {30, 25, 25, 15, 5, 0, 0, 0, 0, 0}},
        {4, 3, 5, {25, 20, 20, 20, 10, 5, 0, 0, 0, 0}},  // held at the round-6 row
        {4, -5, 1, {45, 35, 15, 5, 0, 0, 0, 0, 0, 0}},   // held at the round-2 row
        {1, -9, 0, {50, 40, 10, 0, 0, 0, 0, 0, 0, 0}},
        {15, 9, 9, {5, 10, 10, 15, 15, 10, 10, 10, 10, 5}},  // round 15 uses the round-10 row
        {0, 0, 0, {50, 40, 10, 0, 0, 0, 0, 0, 0, 0}},
        {10, INT32_MIN, 7, {15, 15, 15, 15, 15, 10, 10, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        const int row = board::mapLibWeightRow(c.round, c.offset);
        EXPECT_EQ(row, c.row) << "round " << c.round << ", offset " << c.offset;
        EXPECT_EQ(weightsOf(row), c.weights) << "round " << c.round << ", offset " << c.offset;
    }
}

TEST(MapLibrary, TheDrawFollowsTheWeightsOfItsRow) {
    engine::Random* random = engine::Random::getInstance();
    // Round 1: 50, 40, 10. A draw u in 1..100 lands on the first library whose running sum reaches it.
    const struct {
        uint32_t output;  // u = 1 + output mod 100
        int lib;
    } cases[] = {{0, 1}, {49, 1}, {50, 2}, {89, 2}, {90, 3}, {99, 3}};
    for (const auto& c : cases) {
        random->script({c.output});
        EXPECT_EQ(board::drawMapLib(1, 0), c.lib) << c.output;
    }
    // Round 10: the last five points of 100 belong to library 10.
    random->script({94, 95});
    // The first nine weights add up to 95: output 94 gives u = 95 and still lands on library 9,
    // output 95 gives u = 96 and passes it.
    EXPECT_EQ(board::drawMapLib(10, 0), 9);
    EXPECT_EQ(board::drawMapLib(10, 0), 10);
    random->clearScript();
}

TEST(MapLibrary, GamesMoveTheirOffsetsByHowTheyEnded) {
    const struct {
        int offset;
        int round;
        int next;
    } normal[] = {{0, 1, -1},  {0, 3, -1}, {0, 4, 0},   {0, 8, 0}, {0, 9, 1}, {0, 30, 1},
                  {-9, 2, -9}, {9, 12, 9}, {-8, 3, -9}, {8, 9, 9}, {40, 5, 9}};
    // The limits of -9 and 9 hold even when the round moves nothing: 40 after round 5 becomes 9.
    for (const auto& c : normal) {
        EXPECT_EQ(board::nextNormalLibOffset(c.offset, c.round), c.next)
            << c.offset << " in round " << c.round;
    }
    const struct {
        int offset;
        bool won;
        int next;
    } target[] = {{5, true, 0},    {0, false, -1},         {-8, false, -9},
                  {-9, false, -9}, {INT32_MIN, false, -9}, {40, false, 9}},
      collect[] = {{0, false, -1}, {-1, false, -2}, {-2, false, -3},       {-3, false, -3},
                   {-3, true, 0},  {5, false, 0},   {INT32_MIN, false, -3}};
    // A win resets to 0 and a loss takes one off, held to -9..9 here and to -3..0 in collect
    // games. INT32_MIN minus one would overflow an int, so the limit has to work without that
    // step.
    for (const auto& c : target) {
        EXPECT_EQ(board::nextTargetLibOffset(c.offset, c.won), c.next)
            << c.offset << (c.won ? " won" : " lost");
    }
    for (const auto& c : collect) {
        EXPECT_EQ(board::nextCollectLibOffset(c.offset, c.won), c.next)
            << c.offset << (c.won ? " won" : " lost");
    }
    // Four lost collect games in a row lead to library 1; one win brings library 4 back.
    int offset = 0;
    // The offset runs -1, -2, -3 and stays at -3 on the fourth loss.
    for (int lost = 0; lost < 4; ++lost) {
        offset = board::nextCollectLibOffset(offset, false);
    }
    EXPECT_EQ(board::collectMapLib(offset), 1);
    EXPECT_EQ(board::collectMapLib(board::nextCollectLibOffset(offset, true)), 4);
}
