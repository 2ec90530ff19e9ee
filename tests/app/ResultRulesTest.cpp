// The result screen's rules as tables: the title draw, the star bar, the star box's draw, the video
// bonus and big-banner decisions and the more-games row's layout.

#include "app/ResultRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/Random.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Runs the result screen's rules over small tables of inputs and expected values. Titles and star
// boxes draw from the shared random source, so their tests pair scripted outputs, which fix how an
// output maps to a result, with repeated draws, which check the range of results. The
// cross-promotion test works on the player's stored data instead: it sets the counters, calls the
// rule and reads them back.
class ResultRules : public GameFixture {};

TEST_F(ResultRules, TheTitleIsTheBrokenBestElseAnEndTextOfTheOutcomeOrTheRound) {
    const struct {
        // The record's title needs both a type other than -1 and a key that is not empty: -1 with
        // a key and 1 with an empty key both fall through to the end texts.
        int breakType;
        const char* breakKey;
        bool challenge;
        bool win;
        // Outside a challenge the round picks the list: round 2 shares the list of a lost
        // challenge, rounds 3 and 6 that of a won one, and 7 and 12 use a third. In a challenge
        // the outcome picks it, so a loss in round 9 still gets the lost list.
        int round;
        std::set<std::string> titles;
    } cases[] = {
        {2, "new_bestweek", false, false, 1, {"new_bestweek"}},
        {2, "new_bestweek", true, true, 9, {"new_bestweek"}},
        {-1,
         "new_bestweek",
         false,
         false,
         7,
         {"end_percent_new_6", "end_percent_new_7", "end_percent_new_8"}},
        {1,
         "",
         false,
         false,
         2,
         {"end_percent_new_0", "end_percent_new_2", "end_percent_new_9", "end_percent_new_10"}},
        {-1,
         "",
         true,
         false,
         9,
         {"end_percent_new_0", "end_percent_new_2", "end_percent_new_9", "end_percent_new_10"}},
        {-1,
         "",
         true,
         true,
         1,
         {"end_percent_new_1", "end_percent_new_3", "end_percent_new_4", "end_percent_new_5"}},
        {-1,
         "",
         false,
         false,
         3,
         {"end_percent_new_1", "end_percent_new_3", "end_percent_new_4", "end_percent_new_5"}},
        {-1,
         "",
         false,
         true,
         6,
         {"end_percent_new_1", "end_percent_new_3", "end_percent_new_4", "end_percent_new_5"}},
        {-1, "", false, false, 12, {"end_percent_new_6", "end_percent_new_7", "end_percent_new_8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breakKey << " challenge " << c.challenge << " win " << c.win
                                        << " round " << c.round);
        std::set<std::string> seen;
        // The chance that a given one of four ids is missing after 80 even draws is about one in
        // ten billion, so whole sets can be compared without a fixed seed.
        for (int i = 0; i < 80; ++i) {
            seen.insert(resultrules::drawTitle(c.breakType, c.breakKey, c.challenge, c.win, c.round));
        }
        EXPECT_EQ(seen, c.titles) << "every id of the list, and only those, comes up";
    }
    // One draw over the list's indices: output 2 of four ids is the third.
    engine::Random::getInstance()->script({2});
    // The set comparison ignores order, so this check pins a position: index 2 of the
    // lost-challenge ids 0, 2, 9, 10 is 9. Reordering that list can break it.
    EXPECT_EQ(resultrules::drawTitle(-1, "", true, false, 1), "end_percent_new_9");
    EXPECT_EQ(engine::Random::getInstance()->scriptedLeft(), 0u);
}

TEST_F(ResultRules, TheStarBarCountsTheStarsBeforeThisGameAndFillsTowardTheBox) {
    const struct {
        // The stored count already includes the new star, so the count before the game takes the
        // flying star off again, but only while collecting: 4 becomes 3, while 1 with nothing
        // flying stays 1.
        int stored;  // after this game's star
        int flying;
        bool collecting;
        int full;
        int before;
        int percent;  // of the stored count
        float end;    // of a 400 wide fill
    } cases[] = {
        {1, 1, true, 2, 0, 50, 200.0f},   // the first game ever
        {2, 1, true, 2, 1, 100, 400.0f},  // the second: the box is due
        {4, 1, true, 4, 3, 100, 400.0f},  // 3 of 4 stored
        {1, 1, false, 4, 1, 25, 100.0f},  // nothing flying
        {0, 1, true, 4, 0, 0, 0.0f},      // never below 0
        {7, 1, true, 4, 6, 100, 400.0f},  // above full: a full bar
        {3, 1, true, 0, 2, 0, 0.0f},      // full below 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << "/" << c.full);
        EXPECT_EQ(resultrules::starsBefore(c.stored, c.flying, c.collecting), c.before);
        // The percentage stops at 100, so 7 of 4 is a full bar, and a full count below 1 gives 0
        // instead of a division by zero. 1 of 4 is 25 percent, or 100 of the 400 width.
        EXPECT_EQ(resultrules::fillPercent(c.stored, c.full), c.percent);
        EXPECT_FLOAT_EQ(resultrules::fillEnd(c.stored, c.full, 400.0f), c.end);
    }
    EXPECT_EQ(resultrules::countText(1, 2), "1/2");
}

TEST_F(ResultRules, TheStarBoxDrawsThreeCoinSlotsAndOnTheFirstOpeningOneHint) {
    engine::Random* random = engine::Random::getInstance();
    // A coin slot holds 15 plus its output modulo 11, so 10 and 21 both give 25. On the first
    // opening a fourth output modulo 3 picks the slot that becomes one hint and loses its coins:
    // 0, 10, 5, 1 give 15 coins, a hint in place of 25, and 20 coins.
    const struct {
        bool first;
        std::vector<uint32_t> outputs;
        std::vector<int> types;
        std::vector<int> amounts;
    } cases[] = {
        {true, {0, 10, 5, 1}, {1, 8, 1}, {15, 1, 20}},
        {true, {3, 3, 3, 5}, {1, 1, 8}, {18, 18, 1}},
        {false, {0, 10, 21}, {1, 1, 1}, {15, 25, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        random->script(c.outputs);
        const resultrules::RewardSlots slots = resultrules::drawStarBox(c.first);
        EXPECT_EQ(random->scriptedLeft(), 0u) << "one draw a slot, then one for the hint";
        std::vector<int> types;
        std::vector<int> amounts;
        int coins = 0;
        for (const resultrules::RewardSlot& slot : slots) {
            types.push_back(slot.type);
            amounts.push_back(slot.amount);
            coins += slot.type == resultrules::kCoinSlot ? slot.amount : 0;
        }
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(resultrules::coinsOf(slots), coins);
        EXPECT_EQ(resultrules::hintsOf(slots), c.first ? 1 : 0);
    }
    random->clearScript();
    for (int i = 0; i < 200; ++i) {
        // Three slots of 15 to 25 coins bound the sum to 45..75. The first opening is left out
        // because its hint slot adds no coins and could bring the sum down to 30.
        const int coins = resultrules::coinsOf(resultrules::drawStarBox(false));
        ASSERT_GE(coins, 45);
        ASSERT_LE(coins, 75);
    }
}

TEST_F(ResultRules, TheVideoBonusAndTheBigBannerFollowTheirGates) {
    EXPECT_EQ(resultrules::interstitialMode(false, true), 0);
    EXPECT_EQ(resultrules::interstitialMode(true, true), 2);
    EXPECT_EQ(resultrules::interstitialMode(true, false), 3);
    EXPECT_FALSE(resultrules::offersVideoButton(2, 3));
    EXPECT_TRUE(resultrules::offersVideoButton(3, 3));
    const int grades[][2] = {{3, 180}, {2, 150}, {1, 120}, {0, 120}, {-1, 120}};
    for (const auto& g : grades) {
        EXPECT_EQ(resultrules::videoBonusCoins(g[0]), g[1]) << "grade " << g[0];
    }
    // Each row that does not show fails one gate alone: 2 games against the 3 required, an
    // interstitial, no permission, or type -1. Type 0 is a valid banner, so the type must be
    // tested for being negative, not for being zero.
    const struct {
        int played;
        bool interstitial;
        bool allowed;
        int type;
        bool shows;
    } banners[] = {
        {3, false, true, 0, true}, {3, false, true, 2, true},   {2, false, true, 1, false},
        {3, true, true, 1, false}, {3, false, false, 1, false}, {9, false, true, -1, false},
    };
    for (const auto& b : banners) {
        SCOPED_TRACE(testing::Message()
                     << b.played << " " << b.interstitial << " " << b.allowed << " " << b.type);
        EXPECT_EQ(resultrules::showsBigBanner(b.played, 3, b.interstitial, b.allowed, b.type), b.shows);
    }
    // 400 - 34 - 10 = 356, while 900 - 0 - 10 = 890 is cut to the limit of 500.
    EXPECT_FLOAT_EQ(resultrules::bigBannerHeight(400.0f, 34.0f), 356.0f);
    EXPECT_FLOAT_EQ(resultrules::bigBannerHeight(900.0f, 0.0f), 500.0f);
}

// Mode 3, the cross-promotion interstitial in place of a network one that is not ready: its show takes
// one of the day's allowance and stamps its time.
TEST_F(ResultRules, TheCrossPromotionInterstitialTakesOneOfTheDaysAllowanceAndStampsItsTime) {
    // An allowance of 1 and a time of 0 make both writes visible. The stamp is the time passed in,
    // so it can be compared exactly.
    GameDataService* player = data();
    player->setOcbInterTodayLastTimes(1);
    player->setOcbInterPlayTime(0.0);
    resultrules::recordCrossPromotionInterstitial(*player, 1700000000.0);
    EXPECT_EQ(player->getOcbInterTodayLastTimes(), 0);
    EXPECT_DOUBLE_EQ(player->getOcbInterPlayTime(), 1700000000.0);
}

TEST_F(ResultRules, TheMoreGamesRowShowsFromItsStartAndCentresAShortRow) {
    // A start below 1 keeps the row hidden however many games were played; otherwise it needs at
    // least start games and at least one item.
    const struct {
        int start;
        int played;
        size_t items;
        bool shows;
    } rows[] = {{5, 4, 4, false},   {5, 5, 4, true}, {0, 50, 4, false},
                {-1, 50, 4, false}, {1, 1, 1, true}, {5, 9, 0, false}};
    for (const auto& r : rows) {
        EXPECT_EQ(resultrules::showsMoreGames(r.start, r.played, r.items), r.shows)
            << r.start << " " << r.played << " " << r.items;
    }
    // The first icon sits at 300 - 75 * (n - 1), which centres n cells of 150 in 600: 225 for two,
    // 300 for one. Counts above 4 are placed like 4, so 6 also starts at 75.
    EXPECT_FLOAT_EQ(resultrules::moreContainerX(2), 225.0f) << "icons at 225 and 375 of 600";
    EXPECT_FLOAT_EQ(resultrules::moreContainerX(2) + resultrules::kCellWidth, 375.0f);
    EXPECT_FLOAT_EQ(resultrules::moreContainerX(1), 300.0f);
    EXPECT_FLOAT_EQ(resultrules::moreContainerX(4), 75.0f);
    EXPECT_FLOAT_EQ(resultrules::moreContainerX(6), 75.0f);
    EXPECT_EQ(resultrules::moreItemIndex(2, 6), 2);
    // An index past the end is cut to the last item, here 5. hasMoreItem does not cut but answers
    // false, which is how an index left over from a longer list is noticed.
    EXPECT_EQ(resultrules::moreItemIndex(7, 6), 5);
    EXPECT_TRUE(resultrules::hasMoreItem(5, 6));
    EXPECT_FALSE(resultrules::hasMoreItem(5, 5)) << "the list shrank";
    EXPECT_FALSE(resultrules::hasMoreItem(-1, 5));
}

}  // namespace
