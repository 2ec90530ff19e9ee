/*
 * Checks the pair rules in two ways: small boards drawn as text with answers written by hand, and
 * many random boards where the answers are compared with slow scans. cellsBetween and isPair come
 * first, because the literal scans call isPair themselves and so can vouch for anyPairLeft and
 * firstOpenPair only as far as isPair is right. The random boards come from generators with fixed
 * seeds, passed by reference from board to board, so adding or removing a draw changes the boards
 * that follow it. The last test plays whole games, so that the queries also meet boards shaped by
 * kills, row deletions and additions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BoardSamples.h"
#include "LiteralPairScan.h"
#include "board/Addition.h"
#include "board/PairRules.h"
#include "board/RowDeletion.h"

using board::CellPair;
using board::DigitGrid;
using boardtest::boardFromText;
using boardtest::boardToText;

namespace {

// Turns positions into text such as "(2,3)(2,4)", so that a failed comparison prints the cells
// themselves. The order of the list is part of the text, and an empty list gives an empty string.
std::string describe(const std::vector<IntVec2>& cells) {
    std::string text;
    for (const IntVec2& p : cells) {
        text += "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")";
    }
    return text;
}

// The word for a missing pair lets a found pair and no pair be compared as plain strings.
std::string describe(const std::optional<CellPair>& pair) {
    return pair ? describe({pair->first, pair->second}) : "none";
}

// Five full rows of live digits: every cell between two positions is listed.
const std::vector<std::string> kFullBoard = {"123456789", "234567891", "345678912", "456789123", "567891234"};

struct BetweenCase {
    const char* name;
    IntVec2 a;
    IntVec2 b;
    // Holds the cells in the order cellsBetween must return them, without the two end positions.
    std::vector<IntVec2> expected;
};

}  // namespace

TEST(CellsBetween, EachLineAndBothReadingDirectionsListTheirCellsInWalkOrder) {
    const DigitGrid grid = boardFromText(kFullBoard);
    // Rows and columns are listed in rising order whichever end comes first, while diagonals and
    // reading order run from a towards b. The last case spans the whole int32_t range: the
    // difference of its two rows does not fit an int, so the positions have to be clipped to the
    // grid before any stepping or subtraction.
    const std::vector<BetweenCase> cases = {
        {"same row, left to right", {1, 1}, {1, 5}, {{1, 2}, {1, 3}, {1, 4}}},
        {"same row from the right, still left to right", {1, 5}, {1, 1}, {{1, 2}, {1, 3}, {1, 4}}},
        {"same column, top to bottom", {0, 4}, {3, 4}, {{1, 4}, {2, 4}}},
        {"same column from below, still top to bottom", {3, 4}, {0, 4}, {{1, 4}, {2, 4}}},
        {"down-right diagonal", {0, 0}, {3, 3}, {{1, 1}, {2, 2}}},
        {"up-right diagonal", {3, 0}, {0, 3}, {{2, 1}, {1, 2}}},
        {"up-left diagonal", {3, 3}, {0, 0}, {{2, 2}, {1, 1}}},
        {"down-left diagonal", {0, 3}, {3, 0}, {{1, 2}, {2, 1}}},
        {"reading order forward",
         {0, 7},
         {2, 1},
         {{0, 8}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 0}}},
        {"reading order backward",
         {2, 1},
         {0, 7},
         {{2, 0}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}, {0, 8}}},
        {"row neighbours", {2, 3}, {2, 4}, {}},
        {"column neighbours", {2, 3}, {1, 3}, {}},
        {"diagonal neighbours", {2, 3}, {3, 2}, {}},
        {"end of a row and start of the next", {0, 8}, {1, 0}, {}},
        {"same position", {2, 2}, {2, 2}, {}},
        {"far outside the grid, clipped to it",
         {std::numeric_limits<int32_t>::min(), 2},
         {std::numeric_limits<int32_t>::max(), 2},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    };
    for (const BetweenCase& c : cases) {
        EXPECT_EQ(describe(board::cellsBetween(grid, c.a, c.b)), describe(c.expected)) << c.name;
    }
}

// Whether x lies between a and b by the geometry of the rule: on the segment when the two share a
// line, else strictly between them in reading order.
static bool liesBetween(const DigitGrid& grid, IntVec2 a, IntVec2 b, IntVec2 x) {
    const int dRow = b.row - a.row;
    const int dColumn = b.column - a.column;
    // A shared line takes precedence over reading order, so cells off a diagonal do not count even
    // when they lie between the ends in reading order. Two equal positions also come this way,
    // with 0 steps and nothing between.
    if (dRow == 0 || dColumn == 0 || std::abs(dRow) == std::abs(dColumn)) {
        const int steps = std::max(std::abs(dRow), std::abs(dColumn));
        for (int k = 1; k < steps; ++k) {
            // The two comparisons give the sign of the step on each axis. From (3,0) to (0,3)
            // there are 3 steps, so k = 1 gives (2,1) and k = 2 gives (1,2); both ends are left
            // out.
            if (x == IntVec2{a.row + k * (dRow > 0) - k * (dRow < 0),
                             a.column + k * (dColumn > 0) - k * (dColumn < 0)}) {
                return true;
            }
        }
        return false;
    }
    // Ordering the two indexes makes the answer the same for both directions. On nine columns,
    // (0,7) is index 7 and (2,1) is index 19, which leaves the 11 cells from 8 to 18.
    const size_t lo = std::min(grid.indexOf(a), grid.indexOf(b));
    const size_t hi = std::max(grid.indexOf(a), grid.indexOf(b));
    return grid.indexOf(x) > lo && grid.indexOf(x) < hi;
}

TEST(CellsBetween, ListsExactlyTheLiveCellsBetweenWhicheverPositionComesFirst) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // Sizes run from 2 to 7 rows and 1 to 9 columns. With one column, any two positions share
        // a line and reading order plays no part.
        const int rows = 2 + round % 6;
        const int columns = 1 + round % 9;
        const DigitGrid grid = boardtest::randomBoard(rows, columns, {1.0, 0.3, 0.2, 0.0}, random);
        // Takes each ordered pair of positions, including a position with itself and ends that are
        // dead, since cellsBetween does not ask whether its ends are live.
        for (size_t i = 0; i < grid.size(); ++i) {
            for (size_t j = 0; j < grid.size(); ++j) {
                const IntVec2 a = grid.positionOf(i);
                const IntVec2 b = grid.positionOf(j);
                std::vector<IntVec2> expected;
                for (size_t k = 0; k < grid.size(); ++k) {
                    const IntVec2 x = grid.positionOf(k);
                    if (grid.isLive(x) && liesBetween(grid, a, b, x)) {
                        expected.push_back(x);
                    }
                }
                std::vector<IntVec2> forward = board::cellsBetween(grid, a, b);
                std::vector<IntVec2> backward = board::cellsBetween(grid, b, a);
                // The expected cells were gathered in index order, while the walk may run the
                // other way, so both lists are sorted before the comparison. The order of the walk
                // itself is checked by the test with the fixed cases.
                std::sort(forward.begin(), forward.end());
                std::sort(backward.begin(), backward.end());
                ASSERT_EQ(describe(forward), describe(expected)) << describe({a, b}) << " on\n"
                                                                 << boardToText(grid);
                ASSERT_EQ(describe(backward), describe(expected)) << describe({b, a}) << " on\n"
                                                                  << boardToText(grid);
            }
        }
    }
}

struct PairCase {
    const char* name;
    // One string per row: a digit is a live cell, x a dead one and a dot an empty one.
    std::vector<std::string> board;
    IntVec2 a;
    IntVec2 b;
    bool pair;
};

TEST(IsPair, DigitsMustGoTogetherAndNoLiveCellMayLieBetween) {
    // Several cases pass one rule so that the other decides. The same 5 twice has matching digits
    // and nothing between, so it needs a refusal of its own. In the open diagonal, 3 and 7 meet
    // across the dead cell (1,1) although live fives block the way in reading order. In the wrap
    // case, 6 and 4 add up to 10 and would touch if the last cell led on to the first.
    const std::vector<PairCase> cases = {
        {"equal digits side by side", {"44"}, {0, 0}, {0, 1}, true},
        {"digits summing to 10", {"46"}, {0, 0}, {0, 1}, true},
        {"two fives", {"55"}, {0, 0}, {0, 1}, true},
        {"digits that do not go together", {"34"}, {0, 0}, {0, 1}, false},
        {"only dead and empty cells between", {"3x.x7"}, {0, 0}, {0, 4}, true},
        {"a live 5 between", {"3x5x7"}, {0, 0}, {0, 4}, false},
        {"a live cell between in the column", {"2", "6", "8"}, {0, 0}, {2, 0}, false},
        {"a dead cell between in the column", {"2", "x", "8"}, {0, 0}, {2, 0}, true},
        {"end of row 2 with start of row 3",
         {"123456789", "123456789", "123456786", "412345678"},
         {2, 8},
         {3, 0},
         true},
        {"diagonal open although reading order is blocked",
         {"xx3555555", "5x5555555", "7"},
         {0, 2},
         {2, 0},
         true},
        {"diagonal blocked by a live middle cell", {"xx3555555", "555555555", "7"}, {0, 2}, {2, 0}, false},
        {"reading order over dead cells", {"2xxxxxxxx", "xxxxxxxxx", "xxxxx8555"}, {0, 0}, {2, 5}, true},
        {"reading order blocked by one live cell",
         {"2xxxxxxxx", "xxxx5xxxx", "xxxxx8555"},
         {0, 0},
         {2, 5},
         false},
        {"reading order does not wrap from the last row to the first",
         {"4xxxxxxx5", "xxxxxxxx5", "5xxxxxxx6"},
         {2, 8},
         {0, 0},
         false},
        {"the same cell twice", {"5"}, {0, 0}, {0, 0}, false},
        {"an empty cell", {"5.5"}, {0, 0}, {0, 1}, false},
        {"a position outside the grid", {"55"}, {0, 1}, {0, 9}, false},
    };
    for (const PairCase& c : cases) {
        const DigitGrid grid = boardFromText(c.board);
        EXPECT_EQ(board::isPair(grid, c.a, c.b), c.pair) << c.name;
        EXPECT_EQ(board::isPair(grid, c.b, c.a), c.pair) << c.name << " (reversed)";
    }
}

TEST(DiagonalDistance, IsTheRowDistanceOnACommonDiagonalOnly) {
    // The result 0 means that the two positions share no diagonal: (0,0) and (2,1) differ by 2
    // rows but 1 column.
    EXPECT_EQ(board::diagonalDistance({0, 2}, {2, 0}), 2);
    EXPECT_EQ(board::diagonalDistance({5, 5}, {1, 1}), 4);
    EXPECT_EQ(board::diagonalDistance({0, 0}, {0, 3}), 0);
    EXPECT_EQ(board::diagonalDistance({0, 0}, {2, 1}), 0);
}

namespace {

// Demands the very pair the literal scan finds, not just some valid pair. An ASSERT here leaves
// this helper alone, so after a failure the calling test goes on to its next board.
void expectQueriesMatchLiteral(const DigitGrid& grid) {
    ASSERT_EQ(board::anyPairLeft(grid), boardtest::anyPairLiteral(grid)) << boardToText(grid);
    for (bool prefer : {false, true}) {
        ASSERT_EQ(describe(board::firstOpenPair(grid, prefer)),
                  describe(boardtest::firstPairLiteral(grid, prefer)))
            << "prefer items " << prefer << " on\n"
            << boardToText(grid);
    }
}

struct Geometry {
    int rows;
    int columns;
};

}  // namespace

TEST(PairQueries, AnswerAsTheLiteralScansOnRandomBoards) {
    std::mt19937 random(20240601);
    const Geometry geometries[] = {{12, 9}, {3, 5}, {7, 1}, {6, 2}, {10, 4}, {20, 9}};
    const double fills[] = {0.0, 0.02, 0.1, 0.3, 0.6, 0.9, 1.0};
    const double deadShares[] = {0.0, 0.3, 0.7, 0.95};
    for (const Geometry& g : geometries) {
        for (double fill : fills) {
            for (double dead : deadShares) {
                for (int seed = 0; seed < 6; ++seed) {
                    // The seed does not feed the generator; it switches the last two shares on and
                    // off. Values 0 to 5 cover the four combinations of the two, and the boards
                    // differ because the generator runs on.
                    const boardtest::BoardShape shape{fill, dead, seed % 2 ? 0.2 : 0.0, seed % 3 ? 0.1 : 0.0};
                    expectQueriesMatchLiteral(boardtest::randomBoard(g.rows, g.columns, shape, random));
                }
            }
        }
    }
    // The real board: a random full board, sparse boards and mostly dead ones.
    for (const boardtest::BoardShape& shape :
         {boardtest::BoardShape{1.0, 0.0, 0.0, 0.1}, boardtest::BoardShape{0.1, 0.2, 0.3, 0.1},
          boardtest::BoardShape{1.0, 0.9, 0.0, 0.2}, boardtest::BoardShape{1.0, 0.99, 0.0, 0.5}}) {
        // A board of 96 rows has 864 cells, up to 372816 pairs for each literal scan that finds
        // nothing, so few boards are drawn per shape.
        for (int seed = 0; seed < 4; ++seed) {
            expectQueriesMatchLiteral(boardtest::randomBoard(96, 9, shape, random));
        }
    }
}

TEST(PairQueries, FindNothingOnBoardsWithNoPairLeft) {
    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        const Geometry g = round % 3 == 0 ? Geometry{3, 5} : Geometry{4 + round % 17, 1 + round % 9};
        // The divisors 11, 5 and 4 share no factor, so their 220 combinations all come up within
        // the 300 rounds. Dividing by 10.0, 5.0 and 8.0 keeps the fractions that integer division
        // would drop.
        const boardtest::BoardShape shape{(round % 11) / 10.0, (round % 5) / 5.0, (round % 4) / 8.0, 0.2};
        DigitGrid grid = boardtest::randomBoard(g.rows, g.columns, shape, random);
        boardtest::removeEveryPair(grid, random);
        // Confirms first that the prepared board really has no pair; otherwise a failure of the
        // queries below could come from the setup.
        ASSERT_FALSE(boardtest::anyPairLiteral(grid)) << boardToText(grid);
        ASSERT_FALSE(board::anyPairLeft(grid)) << boardToText(grid);
        ASSERT_FALSE(board::firstOpenPair(grid, true).has_value()) << boardToText(grid);
    }
    // With no pair to stop at, the queries have to work through the whole of a large full board
    // before they can answer.
    const DigitGrid full = boardtest::fullBoardWithoutPair(96, 9, random);
    EXPECT_FALSE(boardtest::anyPairLiteral(full));
    EXPECT_FALSE(board::anyPairLeft(full));
    EXPECT_FALSE(board::firstOpenPair(full).has_value());
}

TEST(PairQueries, HintPrefersThePairWithACollectItem) {
    // Open pairs (2, 3)-(2, 4) and (5, 0)-(6, 1); (6, 1) holds a leaf.
    const DigitGrid grid = boardFromText({"", "", "...19", "", "", "7", ".c"});
    // 1 and 9 add up to 10 and come first in reading order, so without the preference the pair
    // with the leaf is passed over.
    EXPECT_EQ(describe(board::firstOpenPair(grid, false)), describe({{2, 3}, {2, 4}}));
    EXPECT_EQ(describe(board::firstOpenPair(grid, true)), describe({{5, 0}, {6, 1}}));
    // Without any item the preference falls back to the first pair.
    const DigitGrid plain = boardFromText({"", "", "...19", "", "", "7", ".3"});
    // The leaf is now a plain 3, which still pairs with the 7. Two pairs are open, and the earlier
    // one has to win.
    EXPECT_EQ(describe(board::firstOpenPair(plain, true)), describe({{2, 3}, {2, 4}}));
}

namespace {

// Lists each open pair once, with its earlier cell first. The game below picks its moves from this
// list and takes an empty one as the sign that no move is left.
std::vector<CellPair> allOpenPairs(const DigitGrid& grid) {
    const std::vector<IntVec2> live = boardtest::liveCellsInReadingOrder(grid);
    std::vector<CellPair> pairs;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (board::isPair(grid, live[i], live[j])) {
                pairs.push_back({live[i], live[j]});
            }
        }
    }
    return pairs;
}

}  // namespace

TEST(PairQueries, AnswerAsTheLiteralScansThroughPlayedGames) {
    std::mt19937 random(5);
    for (const Geometry& g : {Geometry{3, 5}, Geometry{24, 9}}) {
        for (int game = 0; game < 8; ++game) {
            // The fill share is 1.0 on 3 rows and 0.125 on 24 rows; on the 216 cells of the larger
            // board that comes to about 27, as many as three full rows hold.
            DigitGrid grid = boardtest::randomBoard(g.rows, g.columns, {3.0 / g.rows, 0.0, 0.0, 0.1}, random);
            for (int move = 0; move < 120; ++move) {
                // Compares before each move, so the board left by the previous deletion, addition
                // or new deal is the one examined.
                expectQueriesMatchLiteral(grid);
                const std::vector<CellPair> pairs = allOpenPairs(grid);
                // An addition is due when no pair is left, and now and then while pairs are still
                // open, so that boards grow in both states. If the addition changes nothing, the
                // limit of 120 moves still ends the game.
                if (pairs.empty() || boardtest::chance(random, 0.05)) {
                    board::applyAddition(grid, board::planAddition(grid));
                    continue;
                }
                // The list is not empty at this point, which the upper bound needs: size() - 1
                // would wrap around to a huge number on an empty list.
                const CellPair& pair =
                    pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(random)];
                // Both cells die before any row is deleted, because a deletion can move the rows
                // and the second position would then name another cell.
                grid.kill(pair.first);
                grid.kill(pair.second);
                board::applyRowDeletion(grid, board::planRowDeletion(grid));
                // An emptied board has no pair to play, so a new one is dealt to give the
                // remaining moves something to test.
                if (grid.isEmpty()) {
                    grid = boardtest::randomBoard(g.rows, g.columns, {3.0 / g.rows, 0.0, 0.0, 0.1}, random);
                }
            }
        }
    }
}
