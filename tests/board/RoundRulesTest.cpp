/*
 * Checks the rules around a round and the effects after a move by setting model members directly
 * and calling the functions in rounds and aftermath, without playing a board. The functions that
 * take the model read what the setters left there, so the order of the steps within a test
 * matters. The label, count-up, coin and flight checks need only plain values.
 */
#include <gtest/gtest.h>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "board/MoveAftermath.h"
#include "board/RoundRules.h"
#include "tests/support/GameFixture.h"

class RoundRulesTest : public testsupport::GameFixture {};

TEST_F(RoundRulesTest, RoundCoinsFollowTheNewRound) {
    // Coins grow by 5 every two rounds, between a floor of 5 and a cap of 25. Rounds 4 and 5 give
    // 10, round 10 reaches 25 and round 500 stays there, while zero and negative rounds get the
    // floor.
    const struct {
        int newRound;
        int coins;
    } cases[] = {{0, 5},  {1, 5},  {2, 5},  {3, 5},   {4, 10},  {5, 10},   {6, 15},
                 {7, 15}, {8, 20}, {9, 20}, {10, 25}, {11, 25}, {500, 25}, {-3, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(rounds::roundCoins(c.newRound), c.coins) << "round " << c.newRound;
    }
}

TEST_F(RoundRulesTest, TheKindOfGameSetsTheCoinSubReasonTheAdditionsAndTheGreeting) {
    struct Kind {
        const char* name;
        int subReason;
        int additions;
        bool greets;
    };
    startNormalGame();
    const Kind normal{"normal", 1, 5, true};
    EXPECT_EQ(rounds::roundCoinSubReason(*model()), normal.subReason);
    EXPECT_EQ(rounds::roundAdditions(*model()), normal.additions);
    // With both flags false only the kind of game decides; either flag alone is enough to silence
    // the greeting in a normal game.
    EXPECT_EQ(rounds::roundGreets(*model(), false, false), normal.greets);
    // A quiet test jump, or a round that has just won a stage game, has no greeting.
    EXPECT_FALSE(rounds::roundGreets(*model(), false, true));
    EXPECT_FALSE(rounds::roundGreets(*model(), true, false));

    startChallenge(2024, 1, 1);
    EXPECT_EQ(rounds::roundCoinSubReason(*model()), 2);
    EXPECT_EQ(rounds::roundAdditions(*model()), 5);  // a target-score board has additions
    EXPECT_FALSE(rounds::roundGreets(*model(), false, false));

    // Entry 66 shares the coin sub-reason of the other postcards yet gets five additions, so
    // additions cannot be derived from the sub-reason.
    const struct {
        int entry;
        int additions;
    } postcards[] = {{0, 0}, {31, 0}, {61, 0}, {66, 5}};
    for (const auto& p : postcards) {
        startCollectGame(p.entry);
        EXPECT_EQ(rounds::roundCoinSubReason(*model()), 3) << "entry " << p.entry;
        EXPECT_EQ(rounds::roundAdditions(*model()), p.additions) << "entry " << p.entry;
        EXPECT_FALSE(rounds::roundGreets(*model(), false, false)) << "entry " << p.entry;
    }
}

TEST_F(RoundRulesTest, AdvancingARoundRaisesTheBestRoundAndStartsTheRoundsCountsAgain) {
    startNormalGame();
    model()->setStageLevel(3);
    // Both counts start above zero so that their reset by advanceRound can be seen.
    model()->setMergeCount(40);
    model()->setCreateCubeCount(60);
    data()->setMaxStageLevel(7);
    // The return value says whether the advance won the game; here no stage target is set, so it
    // is false.
    EXPECT_FALSE(rounds::advanceRound(*model()));
    EXPECT_EQ(model()->getStageLevel(), 4);
    EXPECT_EQ(model()->getMergeCount(), 0);
    EXPECT_EQ(model()->getCreateCubeCount(), 0);
    EXPECT_FALSE(model()->getIsGameWin());

    // A stage game that has played its target of rounds is won by the next one.
    model()->setIsStageTargetStage(true);
    // The first advance left the model in round 4. Leaving that round with a target of 4 wins, and
    // the level still moves on to 5.
    model()->setGameStageTargetNum(4);
    EXPECT_TRUE(rounds::advanceRound(*model()));
    EXPECT_TRUE(model()->getIsGameWin());
    EXPECT_EQ(model()->getStageLevel(), 5);
}

TEST_F(RoundRulesTest, EachComboKindShowsOnceARoundUntilTheCombosAreRearmed) {
    startNormalGame();
    // Kinds outside the range are refused and leave no trace in the count, which is why it reads 2
    // after the two accepted claims below.
    for (int kind : {0, 5, -1}) {
        EXPECT_FALSE(aftermath::claimCombo(*model(), kind)) << "kind " << kind;
    }
    EXPECT_TRUE(aftermath::claimCombo(*model(), 2));
    EXPECT_FALSE(aftermath::claimCombo(*model(), 2));
    EXPECT_TRUE(aftermath::claimCombo(*model(), 4));
    EXPECT_EQ(model()->getShowComboTimes(), 2);
    // Rearming lets a kind be claimed again but keeps the running total, so the next claim makes
    // it 3 rather than 1.
    rounds::rearmCombos(*model());
    EXPECT_TRUE(aftermath::claimCombo(*model(), 2));
    EXPECT_EQ(model()->getShowComboTimes(), 3);
}

TEST_F(RoundRulesTest, MoveLabelsStayInsideTheWindowAndAboveTheBoard) {
    // A label sits 100 below the second cell, at least 150 from either side and at least 50 above
    // boardY. In the third case 260 - 100 = 160 is raised to 200 + 50 = 250. In the last, the
    // right limit is 200 - 150 = 50, and the left margin has to win: 375 is lowered to 50, then
    // raised to 150. Clamping in the other order would end at 50.
    const struct {
        engine::Vec2 second;
        float width;
        float boardY;
        engine::Vec2 label;
    } cases[] = {
        {{40.0f, 900.0f}, 750.0f, 200.0f, {150.0f, 800.0f}},   // near the left edge
        {{700.0f, 900.0f}, 750.0f, 200.0f, {600.0f, 800.0f}},  // near the right edge
        {{375.0f, 260.0f}, 750.0f, 200.0f, {375.0f, 250.0f}},  // low on the board
        {{375.0f, 900.0f}, 200.0f, 0.0f, {150.0f, 800.0f}},    // a window narrower than both margins
    };
    for (const auto& c : cases) {
        const engine::Vec2 at = aftermath::labelPosition(c.second, c.width, c.boardY);
        EXPECT_FLOAT_EQ(at.x, c.label.x) << c.second.x << "," << c.second.y;
        EXPECT_FLOAT_EQ(at.y, c.label.y) << c.second.x << "," << c.second.y;
    }
    // Gains below 10 appear at once; a gain of exactly 10 already counts up.
    EXPECT_FLOAT_EQ(aftermath::scoreCountUpSeconds(9.5f), 0.0f);
    EXPECT_FLOAT_EQ(aftermath::scoreCountUpSeconds(10.0f), 0.6f);
}

TEST_F(RoundRulesTest, CollectFlightsStartOnlyAtCellsThatGaveItems) {
    MapMergeEndData move;
    move.firstX = 10;
    move.firstY = 20;
    move.secondX = 30;
    move.secondY = 40;
    EXPECT_TRUE(aftermath::collectFlightStarts(move).empty());
    // Only the second cell has items, so its position is the sole entry, at index 0.
    move.secondCount = 1;
    ASSERT_EQ(aftermath::collectFlightStarts(move).size(), 1u);
    EXPECT_FLOAT_EQ(aftermath::collectFlightStarts(move)[0].x, 30.0f);
    // Two items at one cell still make one start, giving two starts for two cells. The first cell
    // comes first in the list, whatever order the counts were set in.
    move.firstCount = 2;
    ASSERT_EQ(aftermath::collectFlightStarts(move).size(), 2u);
    EXPECT_FLOAT_EQ(aftermath::collectFlightStarts(move)[0].y, 20.0f);
}

TEST_F(RoundRulesTest, ThePrizeButtonIsDueOnceTheMovesReachThePrizeRound) {
    startNormalGame();
    model()->setPrizeShowRound(3);
    model()->setOperateTimes(2);
    EXPECT_FALSE(aftermath::prizeButtonDue(*model()));
    model()->setOperateTimes(3);
    EXPECT_TRUE(aftermath::prizeButtonDue(*model()));
    // The test is "at least", not "equal", so the button stays due after the prize round has
    // passed.
    model()->setOperateTimes(9);
    EXPECT_TRUE(aftermath::prizeButtonDue(*model()));
    model()->setIsGameOver(true);
    EXPECT_FALSE(aftermath::prizeButtonDue(*model()));
    model()->setIsGameOver(false);
    // A prize round of 0 switches the button off, although 9 moves would otherwise have reached
    // it.
    model()->setPrizeShowRound(0);
    EXPECT_FALSE(aftermath::prizeButtonDue(*model()));
}
