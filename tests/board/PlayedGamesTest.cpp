/*
 * Plays whole games from a fixed seed and checks every move against expectations worked out here
 * rather than taken from the game. The loop in playToTheEnd copies the grid, score and round, lets
 * PlayedGame choose and play a move, then compares the grid that play returns with the copy. That
 * returned grid shows the board right after the move, while played.grid() may already hold the
 * next round. The tests differ only in how they set up and start the game before handing it to
 * that loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BoardSamples.h"
#include "LiteralPairScan.h"
#include "board/Addition.h"
#include "board/GameModel.h"
#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"
#include "tests/support/PlayedGame.h"

using board::DigitGrid;
using testsupport::PlayedGame;

namespace {

// Keeps the order of grid.cells(), which the addition check relies on when it compares digit by
// digit.
std::vector<int> liveDigits(const DigitGrid& grid) {
    std::vector<int> digits;
    for (const DigitGrid::Cell& cell : grid.cells()) {
        if (cell.live) {
            digits.push_back(cell.digit);
        }
    }
    return digits;
}

int rowsInUse(const DigitGrid& grid) {
    int rows = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        rows += grid.rowHoldsCell(r);
    }
    return rows;
}

// One past the last occupied cell, so it is also the index where an addition starts writing. Gaps
// before that cell still count towards it, and a grid with no occupied cell gives 0.
size_t occupiedEnd(const DigitGrid& grid) {
    size_t end = grid.size();
    while (end > 0 && !grid.cells()[end - 1].occupied) {
        --end;
    }
    return end;
}

// What every board of a game keeps to.
void expectWellFormed(const DigitGrid& grid) {
    // Comparing each row index with the number of rows in use proves that the used rows are packed
    // at the top. With cells in rows 0 and 2 only, used is 2, so row 1 fails for being empty and
    // row 2 fails for being filled.
    const int used = rowsInUse(grid);
    for (int r = 0; r < grid.rows(); ++r) {
        EXPECT_EQ(grid.rowHoldsCell(r), r < used) << "row " << r << " of\n" << boardtest::boardToText(grid);
        if (r < used) {
            // A used row without a live cell should have been deleted by the move that killed its
            // last one.
            EXPECT_TRUE(grid.rowHoldsLiveCell(r)) << "row " << r;
        }
    }
    for (const DigitGrid::Cell& cell : grid.cells()) {
        if (cell.live) {
            EXPECT_TRUE(cell.digit >= 1 && cell.digit <= 9) << cell.digit;
        }
    }
    // The board's own pair search is held against the separate literal scan, for whether a pair
    // exists and for which one comes first, so a change to the search order shows up here too.
    EXPECT_EQ(board::anyPairLeft(grid), boardtest::anyPairLiteral(grid));
    for (bool preferItems : {false, true}) {
        EXPECT_EQ(board::firstOpenPair(grid, preferItems), boardtest::firstPairLiteral(grid, preferItems));
    }
}

}  // namespace

class PlayedGames : public testsupport::GameFixture {
protected:
    // Plays the game the model was started for to its end, checking every move; the moves made.
    int playToTheEnd(uint32_t seed) {
        GameModel* game = model();
        PlayedGame played(seed);
        played.start();
        expectWellFormed(played.grid());
        int collected = 0;
        int moves = 0;
        // The 4000 moves bound a game that never ends. HasFailure covers the whole running test,
        // so the first failed check stops this game and keeps later seeds from playing on.
        for (; !played.isOver() && moves < 4000 && !HasFailure(); ++moves) {
            const DigitGrid before = played.grid();
            const float scoreBefore = game->getScore();
            // Read before the move, because clearing the board raises the stage level while the
            // points of that move still count at the old round.
            const int round = game->getStageLevel();
            const PlayedGame::Move move = played.chooseMove();
            const DigitGrid after = played.play(move);
            expectWellFormed(after);
            expectWellFormed(played.grid());
            if (move.addition) {
                // The live digits in reading order after the old end, as many as the grid holds.
                const std::vector<int> digits = liveDigits(before);
                const size_t end = occupiedEnd(before);
                // An addition is cut short when the grid runs out of room: 12 live digits with 9
                // cells left after the old end add 9.
                const size_t added = std::min(digits.size(), after.size() - end);
                EXPECT_GT(added, 0u);
                EXPECT_EQ(occupiedEnd(after), end + added);
                for (size_t i = 0; i < added; ++i) {
                    EXPECT_EQ(after.cells()[end + i].digit, digits[i]);
                    EXPECT_TRUE(after.cells()[end + i].live);
                }
                // The old live cells must all survive, so the live count grows by exactly the
                // number added.
                EXPECT_EQ(liveDigits(after).size(), digits.size() + added);
                EXPECT_EQ(game->getScore(), scoreBefore);
            } else {
                const IntVec2 a = move.pair.first;
                const IntVec2 b = move.pair.second;
                EXPECT_EQ(liveDigits(after).size(), liveDigits(before).size() - 2);
                const int deleted = rowsInUse(before) - rowsInUse(after);
                // Diagonal neighbours count as touching. Any other pair, such as one joined across
                // a gap, earns 4 instead of 1.
                const bool touching = std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1;
                // In round 2, a pair that does not touch and deletes one row earns (0 + 4 + 10) *
                // 2 = 28. A touching pair that clears the board in round 1 with one row deleted
                // earns 150 + 1 + 10 = 161.
                const float points = static_cast<float>(
                    ((after.isEmpty() ? 150 : 0) + (touching ? 1 : 4) + 10 * deleted) * round);
                EXPECT_FLOAT_EQ(game->getScore() - scoreBefore, points);
                // The kinds are read from the grid before the move, when both cells were still
                // live. The two comparisons add up to 0, 1 or 2 items.
                const int items =
                    (before.at(a).kind == kCubeCollectItem) + (before.at(b).kind == kCubeCollectItem);
                // Leaf and bubble games collect items; the other games sum points here, which
                // matters only if they are in collect mode.
                collected += game->isCollectLeafOrBubble() ? items : static_cast<int>(points);
                // An emptied board starts the next round within the same move, so the level has
                // risen and the current grid is already filled again.
                if (after.isEmpty()) {
                    EXPECT_EQ(game->getStageLevel(), round + 1);
                    EXPECT_FALSE(played.grid().isEmpty());
                }
            }
            if (game->isCollectMode()) {
                EXPECT_EQ(game->getIsGameWin(), collected >= game->getChallengeTarget()) << collected;
                // The reported count stops at the target: 34 collected towards a target of 30
                // reads as 30.
                EXPECT_EQ(game->getCollectedChallenge(), std::min(collected, game->getChallengeTarget()));
            }
        }
        EXPECT_TRUE(played.isOver()) << "still going after " << moves << " moves";
        return moves;
    }
};

TEST_F(PlayedGames, NormalGamesFromTheFirstOn) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seed 1 plays as the very first game with no play times; seeds 2 to 6 give 14 to 42. Odd
        // and even seeds also use different library offsets.
        data()->setPlayTimes(seed == 1 ? 0 : static_cast<int>(seed * 7));
        data()->setGameNormalMapLibOffset(seed % 2 ? -3 : 6);
        // The engine's generator is seeded before the start, so that whatever the start draws from
        // it repeats as well as the move choices.
        engine::Random::getInstance()->seed(seed);
        startNormalGame();
        // More than five moves rules out a game that is over almost as soon as it starts.
        EXPECT_GT(playToTheEnd(seed), 5);
        EXPECT_FALSE(model()->getIsGameWin());
    }
}

TEST_F(PlayedGames, DailyChallenges) {
    for (uint32_t seed = 11; seed <= 14; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::getInstance()->seed(seed);
        // The month wraps round within 1 to 12: seed 11 gives month 12 and seed 12 gives month 1.
        startChallenge(2024, static_cast<int>(seed % 12) + 1, static_cast<int>(seed));
        playToTheEnd(seed);
    }
}

TEST_F(PlayedGames, LeafBubbleAndFlowerBoards) {
    const int entries[] = {0, 1, 17, 29, 30, 33, 45, 59, 60, 64};
    for (const int entry : entries) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const uint32_t seed = 100 + static_cast<uint32_t>(entry);
        // The offset runs from 0 down to -3, for example -1 for entry 17 and -3 for entry 59.
        data()->setSpecialGameMapLibOffset(-(entry % 4));
        engine::Random::getInstance()->seed(seed);
        startCollectGame(entry);
        // A fatal check, so an entry that starts no collect game ends the test before any moves
        // are judged by the wrong rules.
        ASSERT_NE(model()->getCollectType(), kCollectNone);
        EXPECT_EQ(model()->getLeftAddCnt(), 0);
        playToTheEnd(seed);
    }
}
