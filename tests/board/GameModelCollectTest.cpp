/*
 * Starts games through the fixture and reads back from the model what they ask the player to
 * collect, how much of it, and how the first board is dealt. The first two tests walk a table of
 * cases on the same model, so a start has to replace what the game before it left. The last test
 * feeds progress into a challenge until it is won.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CollectBoards.h"
#include "board/GameModel.h"
#include "tests/support/GameFixture.h"

class GameModelCollect : public testsupport::GameFixture {};

TEST_F(GameModelCollect, EachKindOfGameTakesItsBoard) {
    const struct {
        const char* what;
        int entry;  // -1 a challenge on 5 January, -2 a normal game
        GameCollectType type;
        int target;
        size_t items;
        int dealtRows;
        int additions;
    } cases[] = {
        {"leaves", 1, kCollectLeaves, 24, 24, 9, 0},
        {"bubbles", 33, kCollectBubbles, 16, 16, 9, 0},
        {"flowers", 62, kCollectFlowers, 90, 0, 9, 0},
        {"target score", 66, kCollectTargetScore, 100, 0, 3, 5},
        {"daily challenge", -1, kCollectTargetScore, 700, 0, 3, 5},
        {"normal game", -2, kCollectNone, 0, 0, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.entry >= 0) {
            startCollectGame(c.entry);
        } else if (c.entry == -1) {
            startChallenge(2024, 1, 5);
        } else {
            startNormalGame();
        }
        EXPECT_EQ(model()->getCollectType(), c.type);
        EXPECT_EQ(model()->getChallengeTarget(), c.target);
        // Leaves and bubbles hold one item entry per unit of the target (24 for 24, 16 for 16),
        // while flowers count up to 90 without entries.
        EXPECT_EQ(model()->getCollectItemDatas().size(), c.items);
        EXPECT_EQ(model()->getMapInitRowCfg(), c.dealtRows);
        EXPECT_EQ(model()->getLeftAddCnt(), c.additions);
        EXPECT_EQ(model()->getCollectedChallenge(), 0);
    }
}

TEST_F(GameModelCollect, ChallengeDatesPlayTheirTargetScores) {
    const struct {
        int month;
        int day;
        int target;
    } cases[] = {{1, 1, 550}, {4, 1, 550}, {1, 5, 700}, {2, 2, 650}};
    for (const auto& c : cases) {
        startChallenge(2023, c.month, c.day);
        EXPECT_EQ(model()->getChallengeTarget(), c.target) << c.month << "-" << c.day;
        // Month and day go into the key without zero padding, so 1 January 2023 gives 0_2023_1_1.
        EXPECT_EQ(model()->getCollectLibKey(),
                  "0_2023_" + std::to_string(c.month) + "_" + std::to_string(c.day));
    }
}

TEST_F(GameModelCollect, ProgressStopsAtTheTargetAndTheReachingPairWins) {
    startChallenge(2024, 1, 1);
    ASSERT_EQ(model()->getChallengeTarget(), 550);
    model()->addCollectNum(540);
    EXPECT_FALSE(model()->getIsGameWin());
    // 540 + 25 is 565, past the target of 550, so the count is held at 550 and the same call marks
    // the win.
    model()->addCollectNum(25);
    EXPECT_EQ(model()->getCollectedChallenge(), 550);
    EXPECT_TRUE(model()->getIsGameWin());
}
