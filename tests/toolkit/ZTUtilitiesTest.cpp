// The shared helper's time, date, text, price and board-cell members, its developer switches, A/B
// index and resource members, without the Java side.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "tests/app/PlayerDataFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/ZTUtilities.h"

namespace {

using apptest::PlayerDataTest;
using testsupport::logLinesWith;

using ZTUtilitiesTimes = PlayerDataTest;

TEST_F(ZTUtilitiesTimes, ServerTimeIsUnknownUntilTheTimeServiceHasOne) {
    EXPECT_EQ(ZTUtilities::getServerTime(), -1.0);
}

TEST_F(ZTUtilitiesTimes, LocalClockSwitchStandsInForTheServerTime) {
    writeAsset("test.json", R"({"ServerTimeUseLoacalTime": true})");
    EXPECT_EQ(ZTUtilities::getServerTime(), kValentine);
}

TEST_F(ZTUtilitiesTimes, TimeOfDayOnTheSameLocalDate) {
    // 14 February 2024 at 20:30:05, and at midnight.
    EXPECT_EQ(ZTUtilities::localDateToUtcTime(static_cast<long>(kValentine), 20, 30, 5), 1707942605L);
    EXPECT_EQ(ZTUtilities::localDateToUtcTime(static_cast<long>(kValentine), 0, 0, 0), 1707868800L);
    EXPECT_TRUE(ZTUtilities::bSameDayWithUnixTimestamp(1707868800.0, 1707955199.0));
    EXPECT_FALSE(ZTUtilities::bSameDayWithUnixTimestamp(1707868800.0, 1707955200.0));
    EXPECT_EQ(ZTUtilities::GetTimeString(-5, false), "00:00");
    EXPECT_EQ(ZTUtilities::GetTimeString(3599, false), "59:59");
    EXPECT_EQ(ZTUtilities::GetTimeString(3600, false), "01:00:00");
}

TEST(ZTUtilitiesDates, DaysAddedRollIntoTheNextMonthAndYear) {
    const struct {
        int year, month, day, add;
        int toYear, toMonth, toDay;
    } cases[] = {
        {2024, 1, 31, 1, 2024, 2, 1},  {2024, 12, 31, 1, 2025, 1, 1}, {2024, 2, 28, 1, 2024, 2, 29},
        {2024, 2, 29, 1, 2024, 3, 1},  {2023, 2, 28, 1, 2023, 3, 1},  {2024, 1, 30, 5, 2024, 2, 4},
        {2024, 6, 15, 3, 2024, 6, 18}, {2024, 4, 30, 0, 2024, 4, 30},
    };
    for (const auto& c : cases) {
        nimbo::Sta::Date date;
        date.year = c.year;
        date.month = c.month;
        date.day = c.day;
        date.hour = 7;
        const nimbo::Sta::Date later = ZTUtilities::DateAddDays(date, c.add);
        EXPECT_EQ(later.year, c.toYear) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.month, c.toMonth) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.day, c.toDay) << c.year << "-" << c.month << "-" << c.day << " + " << c.add;
        EXPECT_EQ(later.hour, 7);
    }
    EXPECT_EQ(ZTUtilities::getMonthAllDay(1900, 2), 28);
    EXPECT_EQ(ZTUtilities::getMonthAllDay(2000, 2), 29);
    EXPECT_EQ(ZTUtilities::getMonthAllDay(2023, 2), 28);
    EXPECT_EQ(ZTUtilities::getMonthAllDay(2023, 11), 30);
    EXPECT_EQ(ZTUtilities::getMonthAllDay(2023, 12), 31);
    EXPECT_EQ(ZTUtilities::getMonthAllDay(2023, 13), 31);
}

TEST(ZTUtilitiesTexts, VersionNumbers) {
    const struct {
        const char* version;
        int number;
    } cases[] = {
        {"1.2.3", 10203},
        {"2.10.5", 21005},
        {"1.2", 0},
        {"1.2.3.4", 0},
        {"", 0},
        {"1..3", 10003},
        {"1.2.3-beta", 10203},  // the suffix is not a number
        {"1.100.0", 20000},     // parts of 100 or more run into the next part
        {"99999999999.0.0", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZTUtilities::ConvertVersionStringToNumber(c.version), c.number) << c.version;
    }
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

using ZTUtilitiesStore = PlayerDataTest;

TEST_F(ZTUtilitiesStore, PricesComeFromTheStoreOrItsDefaults) {
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.coin1"), "$1.99");
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.noad"), "$4.99");
    EXPECT_EQ(ZTUtilities::getIapPrice("kolibo.unknown"), "");
    EXPECT_FALSE(ZTUtilities::bDisplayRate());
}

// 16 levels: stage 1 has levels 1 and 2, stage 2 levels 3 to 5, every later stage one level; each
// postcard piece takes two levels.
TEST_F(ZTUtilitiesStore, StagesAndPostcardPiecesFollowTheLevelTable) {
    std::string table = "[";
    for (int level = 1; level <= 16; ++level) {
        const int stage = level <= 2 ? 1 : level <= 5 ? 2 : level - 3;
        table += (level > 1 ? "," : "") + std::string("{\"levelId\": ") + std::to_string(level) +
                 ", \"stage\": " + std::to_string(stage) +
                 ", \"guanka\": \"1\", \"jigsaw\": " + std::to_string((level + 1) / 2) + "}";
    }
    writeAsset("Data/LevelBaseData.json", table + "]");
    const struct {
        int unlocked;
        int stage;
    } stages[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {16, 13}, {17, 13}};
    for (const auto& c : stages) {
        data()->setPlayTimes(c.unlocked);
        EXPECT_EQ(ZTUtilities::getMaxUnlockStage(), c.stage) << c.unlocked;
    }
    // A piece is complete where the next level belongs to another one, and at the last level.
    EXPECT_EQ(ZTUtilities::GetCollectPuzzleNumInLevels(1, 5), 2);
    EXPECT_EQ(ZTUtilities::GetCollectPuzzleNumInLevels(15, 16), 1);
    EXPECT_EQ(ZTUtilities::GetCollectPuzzleNumInLevels(4, 3), 0);
}

using ZTUtilitiesSwitches = PlayerDataTest;

TEST_F(ZTUtilitiesSwitches, SwitchIsOnOnlyForTheBooleanTrue) {
    writeAsset(
        "test.json",
        R"({"GameTest": true, "VideoTest": 1, "FaceShop": "true", "Publicity": false, "TestAchieve": null})");
    EXPECT_TRUE(ZTUtilities::IsTestMode("GameTest"));
    for (const char* off : {"VideoTest", "FaceShop", "Publicity", "TestAchieve", "GiftGems"}) {
        EXPECT_FALSE(ZTUtilities::IsTestMode(off)) << off;
    }
}

TEST_F(ZTUtilitiesSwitches, WithoutTheFileEverySwitchIsOffAndItIsLookedForOnce) {
    EXPECT_FALSE(ZTUtilities::IsTestMode("GameTest"));
    writeAsset("test.json", R"({"GameTest": true})");
    EXPECT_FALSE(ZTUtilities::IsTestMode("GameTest"));
}

TEST_F(ZTUtilitiesSwitches, SwitchFileThatIsNotAnObjectTurnsEverythingOff) {
    writeAsset("test.json", R"([{"GameTest": true}])");
    EXPECT_FALSE(ZTUtilities::IsTestMode("GameTest"));
}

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
    EXPECT_TRUE(ZTUtilities::CanContinueGame());

    EXPECT_EQ(ZTUtilities::getUIBgName(true), "bg/bg0.jpg");
    EXPECT_EQ(ZTUtilities::getUIBgName(false), "bg/bg1.jpg");
    data()->setCurrentGameBg(4);
    EXPECT_EQ(ZTUtilities::getBgName(), "bg/bg4.jpg");
}

}  // namespace
