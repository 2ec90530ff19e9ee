// The shared helper's time, date, text, price and board-cell members, its developer switches, A/B
// index and resource members, without the Java side.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using testsupport::logLinesWith;

using ZTUtilitiesTimes = GameFixture;

TEST_F(ZTUtilitiesTimes, ServerTimeIsUnknownUntilTheTimeServiceHasOne) {
    EXPECT_EQ(ZTUtilities::getServerTime(), -1.0);
}

TEST_F(ZTUtilitiesTimes, LocalClockSwitchStandsInForTheServerTime) {
    writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
    EXPECT_EQ(ZTUtilities::getServerTime(), kValentine);
}

TEST_F(ZTUtilitiesTimes, SameDaysAndTimeTexts) {
    EXPECT_TRUE(ZTUtilities::bSameDayWithUnixTimestamp(1707868800.0, 1707955199.0));
    EXPECT_FALSE(ZTUtilities::bSameDayWithUnixTimestamp(1707868800.0, 1707955200.0));
    EXPECT_EQ(ZTUtilities::GetTimeString(-5, false), "00:00");
    EXPECT_EQ(ZTUtilities::GetTimeString(3599, false), "59:59");
    EXPECT_EQ(ZTUtilities::GetTimeString(3600, false), "01:00:00");
}

TEST(ZTUtilitiesTexts, ScoresInSinglePrecision) {
    const struct {
        int score;
        bool integerOnly;
        const char* text;
    } cases[] = {
        {9999, false, "9999"},      {12345, false, "12.35K"},
        {12345, true, "12K"},       {999999, false, "1000.00K"},   // 999.999 prints rounded
        {2500000, false, "2.500M"}, {16777217, false, "16.777M"},  // the float of 16777217 is 16777216
        {1000000000, true, "1B"},   {INT_MAX, false, "2.147B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZTUtilities::getScoreString(c.score, c.integerOnly), c.text) << c.score;
    }
    EXPECT_EQ(ZTUtilities::convertIntToString(-42), "-42");
}

TEST(ZTUtilitiesTexts, ReplacingSplittingAndIcons) {
    EXPECT_EQ(ZTUtilities::ReplaceString("a-b-c", "-", "+"), "a+b+c");
    // The search starts again from the beginning after each replacement.
    EXPECT_EQ(ZTUtilities::ReplaceString("aaaa", "aa", "a"), "a");
    EXPECT_EQ(ZTUtilities::ReplaceString("abc", "", "x"), "abc");
    EXPECT_EQ(ZTUtilities::ReplaceString("abc", "b", "bb"), "abc") << "would never end";

    std::vector<std::string> pieces = {"kept"};
    ZTUtilities::SplitString("a,b,,c,", pieces, ",");
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "a", "b", "", "c"}));
    EXPECT_FLOAT_EQ(ZTUtilities::GetLinearValue(0.0f, 0.0f, 100.0f, 1.0f, 150.0f, true), 1.0f);

    const char* const icons[] = {"",
                                 "Icon/tub1.png",
                                 "Icon/tub4.png",
                                 "Icon/tub3.png",
                                 "Icon/tub2.png",
                                 "Icon/tub5.png",
                                 "Icon/tub6.png",
                                 "Icon/tub7.png",
                                 "Icon/tub8.png",
                                 ""};
    for (int id = 0; id <= 9; ++id) {
        EXPECT_EQ(ZTUtilities::getToolResouseStr(id), icons[id]) << id;
    }
}

TEST(ZTUtilitiesTexts, CurrencyOfAPrice) {
    const struct {
        const char* price;
        const char* sign;
        const char* letter;
        const char* amount;
    } cases[] = {
        {"$1.99", "$", "$", "1.99"},   {"￥12", "￥", "r", "12"},      {"0,99 €", "€", "o", "0,99 €"},
        {"￡3.49", "￡", "y", "3.49"}, {"US$ 4.99", "$", "$", "4.99"}, {"free", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZTUtilities::getContryText(c.price, false), c.sign) << c.price;
        EXPECT_EQ(ZTUtilities::getContryText(c.price, true), c.letter) << c.price;
        EXPECT_EQ(ZTUtilities::getContryPriceText(c.price), c.amount) << c.price;
    }
}

TEST(ZTUtilitiesCells, ListsCompareInReadingOrder) {
    std::vector<IntVec2> a = {{2, 1}, {0, 5}, {2, 0}, {0, 5}};
    std::vector<IntVec2> b = {{0, 5}, {2, 0}, {0, 5}, {2, 1}};
    EXPECT_TRUE(ZTUtilities::isIntVec2VectorSame(a, b));
    EXPECT_EQ(a, (std::vector<IntVec2>{{0, 5}, {0, 5}, {2, 0}, {2, 1}})) << "both are left sorted";
    EXPECT_EQ(b, a);
    std::vector<IntVec2> c = {{0, 5}, {0, 5}, {2, 0}, {2, 2}};
    EXPECT_FALSE(ZTUtilities::isIntVec2VectorSame(a, c));
    std::vector<IntVec2> d = {{0, 5}};
    EXPECT_FALSE(ZTUtilities::isIntVec2VectorSame(a, d));
}

using ZTUtilitiesStore = GameFixture;

TEST_F(ZTUtilitiesStore, PricesComeFromTheStoreOrItsDefaults) {
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.coin1"), "$1.99");
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.noad"), "$4.99");
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.unknown"), "");
    EXPECT_FALSE(ZTUtilities::bDisplayRate());
}

using ZTUtilitiesSwitches = GameFixture;

TEST_F(ZTUtilitiesSwitches, ABIndexIsDrawnOnceAndStored) {
    engine::Random::getInstance()->script({1});
    const uint64_t flushes = store()->flushCount();
    EXPECT_EQ(ZTUtilities::getAndSetABIndex(), 1);
    EXPECT_EQ(store()->getInt("AB_INDEX", -1), 1);
    EXPECT_GT(store()->flushCount(), flushes);
    EXPECT_EQ(logLinesWith("abIndex(client) = 1"), 1u);
    const uint64_t drawn = engine::Random::getInstance()->outputsDrawn();
    EXPECT_EQ(ZTUtilities::getAndSetABIndex(), 1);
    EXPECT_EQ(engine::Random::getInstance()->outputsDrawn(), drawn);
    EXPECT_EQ(logLinesWith("abIndex(client)"), 1u);

    store()->setInt("AB_INDEX", 0);
    EXPECT_EQ(ZTUtilities::getAndSetABIndex(), 0);
}

TEST_F(ZTUtilitiesSwitches, ResourcesBackgroundsAndTheSavedGame) {
    ZTUtilities::SetResourcePath();
    EXPECT_FLOAT_EQ(title_scale, 0.79f);
    EXPECT_EQ(engine::FileUtils::getInstance()->searchPaths(), (std::vector<std::string>{"ipad"}));

    EXPECT_FALSE(ZTUtilities::CanContinueGame());
    store()->setString("GAME_DATA", "{\"cubeMap\": []}");
    EXPECT_FALSE(ZTUtilities::CanContinueGame()) << "a board without a live cell is no game to continue";
    storeSavedGame();
    EXPECT_TRUE(ZTUtilities::CanContinueGame());

    EXPECT_EQ(ZTUtilities::getUIBgName(true), "bg/bg0.jpg");
    EXPECT_EQ(ZTUtilities::getUIBgName(false), "bg/bg1.jpg");
    data()->setCurrentGameBg(4);
    EXPECT_EQ(ZTUtilities::getBgName(), "bg/bg4.jpg");
}

using ZTUtilitiesSkinShop = GameFixture;

// The block display order is one list of the instance, shared by every material and gone with a reset.
TEST_F(ZTUtilitiesSkinShop, TheDisplayOrderIsOneHeldListUntilAReset) {
    data()->setMaterialBlocksIdUnlock(1, 0, true);
    data()->setMaterialBlocksIdUnlock(2, 0, true);
    data()->setMaterialBlocksDisplay(1, "[9,1,2]");
    data()->setMaterialBlocksDisplay(2, "[4,5]");
    EXPECT_EQ(ZTUtilities::getMaterialVe(1), (std::vector<int32_t>{9, 1, 2}));
    EXPECT_EQ(ZTUtilities::getMaterialVe(2), (std::vector<int32_t>{9, 1, 2})) << "the list held";
    restart();
    EXPECT_EQ(ZTUtilities::getMaterialVe(2), (std::vector<int32_t>{4, 5}));
}

}  // namespace
