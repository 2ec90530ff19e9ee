// The skin shop's rules and the other rules no screen uses: prices, the current material, the block
// display order as stored and read back, the red dots, sharing for coins, the gift before a game, the
// star-full test and the default day.

#include "app/SkinShopRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "app/StatisticsMgr.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class SkinShopRules : public GameFixture {
protected:
    // Block ids start at 0 here, while prices and buy indexes count blocks from 1: unlock(2, 14)
    // opens ids 0 to 13, and the next block to buy is then reported as 15.
    static void unlock(int material, int blocks) {
        for (int block = 0; block < blocks; ++block) {
            data()->setMaterialBlocksIdUnlock(material, block, true);
        }
    }
    // Builds the text form in which the store keeps an order, such as "[9,1,2]", for comparing
    // with what the code under test wrote. The closing bracket is added with the last element, so
    // the order must not be empty.
    static std::string orderText(const std::vector<int32_t>& order) {
        std::string text = "[";
        for (size_t i = 0; i < order.size(); ++i) {
            text += std::to_string(order[i]) + (i + 1 < order.size() ? "," : "]");
        }
        return text;
    }
};

TEST_F(SkinShopRules, PricesComeFromTheirGroupAndAreZeroOutsideTheTables) {
    // The rows sit on both sides of each table edge: material 30 and block 15 have prices, while
    // material 31, material 0, block 0 and block 16 give 0 instead of reading past a table.
    const struct {
        int material, block, price;
    } blocks[] = {{5, 15, 350}, {30, 1, 50}, {1, 1, 10}, {2, 1, 30}, {6, 10, 500}, {26, 15, 4500},
                  {31, 1, 0},   {0, 1, 0},   {1, 0, 0},  {1, 16, 0}, {-1, 3, 0}};
    for (const auto& c : blocks) {
        EXPECT_EQ(skinshop::getPrice(c.material, c.block), c.price) << c.material << "/" << c.block;
    }
    // Animations are numbered from 1 to 17 here. Number 1 costs nothing although it lies inside
    // the range, so a price of 0 alone does not tell that an animation is unknown.
    const struct { int animation, price; } animations[] = {{1, 0}, {2, 10}, {17, 3000}, {0, 0}, {18, 0}};
    for (const auto& c : animations) {
        EXPECT_EQ(skinshop::getAnimationPrice(c.animation), c.price) << c.animation;
    }
}

TEST_F(SkinShopRules, TheCurrentMaterialIsTheFirstIncompleteOneAndTheLastWhenAllAre) {
    EXPECT_EQ(skinshop::getCurrentMaterialId(), 1);
    EXPECT_EQ(skinshop::getBuyIndex(0), -1) << "the standard look is complete";
    // Material 1 is now full and material 2 lacks its last block, so material 2 becomes the
    // current one. A buy index is the number of the next locked block, counted from 1, or -1 when
    // none is left: 15 for material 2, -1 for material 1 and 1 for the untouched material 3.
    unlock(1, 15);
    unlock(2, 14);
    EXPECT_EQ(skinshop::getCurrentMaterialId(), 2);
    EXPECT_EQ(skinshop::getBuyIndex(2), 15);
    EXPECT_EQ(skinshop::getBuyIndex(1), -1);
    EXPECT_EQ(skinshop::getBuyIndex(3), 1);
    // Material 1 is full already, so filling 2 to 30 leaves no incomplete one. The answer then
    // stays at 30 and does not run on to 31, which has no prices.
    for (int material = 2; material <= 30; ++material) {
        unlock(material, 15);
    }
    EXPECT_EQ(skinshop::getCurrentMaterialId(), 30);
}

TEST_F(SkinShopRules, ANewDisplayOrderStartsWithThreeToNineHoldsEveryBlockOnceAndReadsBack) {
    for (int material = 1; material <= 8; ++material) {
        SCOPED_TRACE(material);
        // One unlocked block is enough for a material's stored order to be kept; without it the
        // order would count as stale and be made again. The list passed in is empty, so nothing
        // held can be returned in place of a new order.
        unlock(material, 1);
        std::vector<int32_t> held;
        const std::vector<int32_t> order = skinshop::getMaterialVe(held, material);
        // Must be an ASSERT: front() and the indexing below would read outside a shorter vector.
        ASSERT_EQ(order.size(), 15u);
        EXPECT_GE(order.front(), 3);
        EXPECT_LE(order.front(), 9);
        std::vector<int32_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // With the size known to be 15, sorted values equal to 1 to 15 rule out both gaps and
        // duplicates. No exact sequence is expected, just the range of its first block.
        for (int32_t i = 0; i < 15; ++i) {
            EXPECT_EQ(sorted[i], i + 1);
        }
        EXPECT_EQ(data()->getMaterialBlocksDisplay(material), orderText(order));
        std::vector<int32_t> again;
        skinshop::initBlockIdVector(again, material);
        EXPECT_EQ(again, order) << "read back from the store";
    }
}

TEST_F(SkinShopRules, StoredOrdersAreReadAsTheyStandHeldWithinInt) {
    unlock(4, 2);
    // An entry that is not a number reads as 0 and keeps its place, and one too large for 32 bits
    // stops at the nearest int limit. No entry is checked against the block range 1 to 15.
    const struct {
        const char* stored;
        std::vector<int32_t> read;
    } cases[] = {
        {"[5,x,99999999999]", {5, 0, INT_MAX}},
        {"[-99999999999,7]", {INT_MIN, 7}},
        {"[", {}},
        {"[]", {}},
    };
    for (const auto& c : cases) {
        data()->setMaterialBlocksDisplay(4, c.stored);
        std::vector<int32_t> held;
        skinshop::initBlockIdVector(held, 4);
        EXPECT_EQ(held, c.read) << c.stored;
        EXPECT_EQ(data()->getMaterialBlocksDisplay(4), c.stored) << "a stored order stays";
    }
}

TEST_F(SkinShopRules, TheHeldOrderIsKeptWhileTheMaterialHasUnlockedBlocksElseMadeAfresh) {
    unlock(1, 1);
    data()->setMaterialBlocksDisplay(1, "[9,1,2]");
    data()->setMaterialBlocksDisplay(2, "[4,5]");
    std::vector<int32_t> held;
    EXPECT_EQ(skinshop::getMaterialVe(held, 1), (std::vector<int32_t>{9, 1, 2}));
    // The store now differs from the held list, which shows which of the two is used: a list that
    // already has entries is returned without looking at the store.
    data()->setMaterialBlocksDisplay(1, "[3,3]");
    EXPECT_EQ(skinshop::getMaterialVe(held, 1), (std::vector<int32_t>{9, 1, 2})) << "the held list";
    skinshop::initBlockIdVector(held, 1);
    // Three entries mean the filled list was left alone. Reading "[3,3]" in its place would give
    // 2, and appending it would give 5.
    EXPECT_EQ(held.size(), 3u);
    // Material 2 has no unlocked block: its stored order is forgotten and a new one made.
    const std::vector<int32_t> fresh = skinshop::getMaterialVe(held, 2);
    // The held list still carried material 1's three blocks, and "[4,5]" was stored for material
    // 2. Fifteen entries show that neither was used.
    EXPECT_EQ(fresh.size(), 15u);
    EXPECT_EQ(data()->getMaterialBlocksDisplay(2), orderText(fresh));
}

TEST_F(SkinShopRules, RedDotsFollowTheirSignsAndUnlocks) {
    EXPECT_FALSE(skinshop::isShowMaterialSign());
    // Unlocking a block also raises the material's shop sign, so no separate call sets it.
    // Material 26 still counts for the dot and 27 does not.
    data()->setMaterialBlocksIdUnlock(27, 0, true);  // lights its own sign, beyond the dot's materials
    EXPECT_TRUE(data()->getShopMaterialSign(27));
    EXPECT_FALSE(skinshop::isShowMaterialSign());
    data()->setMaterialBlocksIdUnlock(26, 3, true);
    EXPECT_TRUE(skinshop::isShowMaterialSign());
    data()->setShopMaterialSign(26, false);
    EXPECT_FALSE(skinshop::isShowMaterialSign());

    data()->setPlayTimes(1);  // the current level counts the games played
    EXPECT_FALSE(skinshop::isShowMaterialOpenSign());
    data()->setPlayTimes(2);
    EXPECT_TRUE(skinshop::isShowMaterialOpenSign());
    // Once tooltip 8 is marked done the sign goes out, although the number of games played still
    // qualifies.
    data()->setUIToolTipDone(8, true);
    EXPECT_FALSE(skinshop::isShowMaterialOpenSign());

    // Animation 0 is always unlocked, so the stored sign decides.
    data()->setShopAnimationSign(true);
    EXPECT_TRUE(skinshop::isShowAnimationSign());
    data()->setShopAnimationSign(false);
    EXPECT_FALSE(skinshop::isShowAnimationSign());

    // Counted from 1 like the price table, so animation id 0, which is unlocked, is number 1 and
    // the next to buy is number 2.
    EXPECT_EQ(skinshop::getAnimationBuyIndex(), 2);
    // Selected in the order 3, 0 but expected as 0, 3: the result follows the ids, not the order
    // of selection.
    data()->setAnimationBSelect(3, true);
    data()->setAnimationBSelect(0, true);
    EXPECT_EQ(skinshop::getAnimationSelected(), (std::vector<int>{0, 3}));
}

TEST_F(SkinShopRules, SharingPaysFromTheSettingsDayByTheServerTime) {
    // With this switch on, the local clock stands in for the server time, so setClock decides the
    // day below. It is written before the first call that needs the time.
    writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
    data()->setLastLoadGameTime(kValentine);  // noon: day 1 began at midnight
    const double midnight = kValentine - 12 * 3600.0;
    // Days are counted from the midnight before the first load, not in spans of 24 hours from
    // noon: two days after that midnight day 3 begins, and one second earlier it is still day 2.
    setClock(midnight + 2 * 86400.0);
    EXPECT_TRUE(skinshop::bShareGetCoins()) << "day 3 of the default setting";
    setClock(midnight + 2 * 86400.0 - 1);
    EXPECT_FALSE(skinshop::bShareGetCoins());
    setGameSettings(R"({"10_shareGetCoinsStartDay": 1})");
    setClock(midnight);
    EXPECT_TRUE(skinshop::bShareGetCoins());
    setGameSettings(R"({"10_shareGetCoinsStartDay": 0})");
    setClock(midnight + 90 * 86400.0);
    EXPECT_FALSE(skinshop::bShareGetCoins()) << "a start day below 1 never pays";
}

class SkinShopNoServerTime : public GameFixture {};

TEST_F(SkinShopNoServerTime, SharingNeverPaysWhileTheServerTimeIsUnknown) {
    // No test.json is written here, so the local clock does not replace the server time, and even
    // a load time this far back does not make sharing pay.
    data()->setLastLoadGameTime(kValentine - 90 * 86400.0);
    EXPECT_FALSE(skinshop::bShareGetCoins());
}

TEST_F(SkinShopRules, TheGiftBeforeAGameIsDueOnItsDays) {
    const struct {
        int played;       // games played in all
        int playedToday;  // beyond the new day's start (after 9 games, on the second gift day)
        bool given;       // prop 5's gift already given
        bool due;
    } cases[] = {
        {0, 0, false, false},                                               // the first game of a new player
        {1, 0, false, true},   {8, 0, false, true},  {8, 0, true, false},   // game 9 once given
        {5, 0, true, true},                                                 // only game 9 asks
        {20, 0, false, true},  {20, 4, false, true}, {20, 4, true, false},  // today's game 5
        {20, 5, false, false},                                              // today's game 6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.played << " + " << c.playedToday << (c.given ? " given" : ""));
        // The order matters: setNewDayStartPlayTimes takes no count, so the day's starting total
        // has to be in place before it and the day's own games added after it. With 20 and 4 the
        // day starts at 20 and the total is 24, making the next game today's fifth.
        data()->setPlayTimes(c.played);
        data()->setNewDayStartPlayTimes();
        data()->setPlayTimes(c.played + c.playedToday);
        data()->set3MapFinishTime(kValentine - 3 * 86400.0);
        data()->setDailyGiftbSend(5, c.given);
        EXPECT_EQ(skinshop::NeedPopDailyGift(), c.due);
    }
}

TEST_F(SkinShopRules, StarsAchievementsAndTheDefaultDay) {
    data()->setStarPreNum(2);
    EXPECT_TRUE(skinshop::bStarFull());
    // Two stars filled the first box; after one opening the same two fall short of the four now
    // needed.
    data()->setOpenStarBoxTimes(1);
    EXPECT_FALSE(skinshop::bStarFull()) << "four stars after the first box";
    EXPECT_FALSE(skinshop::bNeedBackToStart());

    const struct { int index, coins; } achievements[] = {{0, 50}, {8, 50}, {9, 150}, {-1, 0}, {10, 0}};
    for (const auto& c : achievements) {
        EXPECT_EQ(progress::getAchievementCoins(c.index), c.coins) << c.index;
    }

    StatisticsMgr* stats = StatisticsMgr::getInstance();
    // 2024 is a leap year, so 29 wins cover the whole of February and leave no day to offer.
    for (int day = 1; day <= 29; ++day) {
        stats->setChallengeData(2024, 2, day, false);
    }
    EXPECT_EQ(skinshop::defaultDay(2024, 2, 29, -1), -1) << "every day won";
    // The last argument is a day already chosen, with -1 for none. March has no wins, so without a
    // choice the 31 passed as third argument comes back, while a chosen 12 is kept.
    EXPECT_EQ(skinshop::defaultDay(2024, 3, 31, -1), 31);
    EXPECT_EQ(skinshop::defaultDay(2024, 3, 31, 12), 12);
}

}  // namespace
