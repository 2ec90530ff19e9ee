/*
 * Writes small asset files through the fixture and checks what GameDataMgr's singleton makes of
 * them. Absent, malformed or out-of-range input has to come back as a neutral value rather than
 * stop the caller. Tests that rewrite an asset expect the next call to see the new text, so
 * results must not be kept between calls. The box test takes its numbers from the player data
 * instead, and the price test follows a static flag and event through the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "shop/IapMgr.h"
#include "tests/support/GameFixture.h"

namespace apptest {

using testsupport::GameFixture;
namespace {

// The readers of the tables must see them missing first: only what a test writes exists.
class StaticTables : public GameFixture {
protected:
    bool generatedAssets() const override { return false; }
};

GameDataMgr* tables() {
    return GameDataMgr::getGameInstance();
}

const char* kPriceQuery =
    "GameDataMgr::ValidateIAPIds:kolibo.coin1|kolibo.coin2|kolibo.coin3|kolibo.coin4|kolibo.coin5|"
    "kolibo.coin6|kolibo.funpack|kolibo.noad";

TEST_F(StaticTables, OnePriceQueryIsUnderWayAtATime) {
    tables()->ValidateIAPIds();
    // No answer has arrived yet, so this second call must neither log nor start another query.
    tables()->ValidateIAPIds();
    EXPECT_EQ(logCount(kPriceQuery), 1u);
    EXPECT_EQ(logCount("GameDataMgr::ValidateIAPIds 1"), 1u);
    EXPECT_TRUE(GameDataMgr::iapIsValidating);

    IapMgr::sEventRequestPrice.onTrigger(false);
    EXPECT_FALSE(GameDataMgr::iapIsValidating) << "a failed answer also ends the query";
    tables()->ValidateIAPIds();
    EXPECT_EQ(logCount(kPriceQuery), 2u);
    // Two queries have started by now. A second subscription would make one answer run the handler
    // twice.
    EXPECT_EQ(IapMgr::sEventRequestPrice.size(), 1u) << "subscribed once";
}

TEST_F(StaticTables, TheLanguageTable) {
    EXPECT_TRUE(tables()->GetLanguageJson().IsObject());
    EXPECT_EQ(tables()->GetLanguageJson().MemberCount(), 0u);

    writeAsset("xdata/language.json", R"({"en": "English", "ja": "日本語"})");
    rapidjson::Document names = tables()->GetLanguageJson();
    ASSERT_TRUE(names.IsObject());
    EXPECT_STREQ(names["ja"].GetString(), "日本語");

    // Unparsable text gives a null document, whereas an absent file gave an empty object. The
    // error baseline is taken after this case, so the one extra line belongs to the truncated
    // object below.
    writeAsset("xdata/language.json", "x");
    EXPECT_TRUE(tables()->GetLanguageJson().IsNull());
    size_t errors = errorLines();
    writeAsset("xdata/language.json", R"({"en": )");
    EXPECT_TRUE(tables()->GetLanguageJson().IsNull());
    EXPECT_EQ(errorLines(), errors + 1);
}

TEST_F(StaticTables, WeightsClampTheIndexAndSurviveMalformedEntries) {
    std::array<int, 16> zeros{};
    EXPECT_EQ(tables()->GetWeightData(0), zeros) << "no file";
    writeAsset("xdata/WeightInfo.json", "[]");
    EXPECT_EQ(tables()->GetWeightData(0), zeros) << "an empty table";
    writeAsset("xdata/WeightInfo.json", R"({"links": [1]})");
    EXPECT_EQ(tables()->GetWeightData(0), zeros) << "not an array";

    // Row 0 has 17 numbers and the result 16 slots, so the last is dropped. In row 1 the string
    // leaves slot 1 at zero without shifting 9.5, which lands in slot 2 as 9. Row 2 has no array
    // at all.
    writeAsset(
        "xdata/WeightInfo.json",
        R"([{"links": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]}, {"links": [7, "x", 9.5]}, {"links": 3}])");
    std::array<int, 16> first = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::array<int, 16> second{};
    second[0] = 7;
    second[2] = 9;
    // Index -4 clamps to row 0 and 99 to row 2, whose unusable links give zeros.
    EXPECT_EQ(tables()->GetWeightData(-4), first);
    EXPECT_EQ(tables()->GetWeightData(1), second);
    EXPECT_EQ(tables()->GetWeightData(99), zeros);
}

TEST_F(StaticTables, DifficultyRecordsReadNumbersByKey) {
    writeAsset("xdata/endlessinfo.json", R"([{"Min": 3, "time_1": 1.5, "random": "x"}])");
    // With a single record, index 4 still reads that record. Text under a key and an absent key
    // both read as 0.
    DifficultyData difficulty = tables()->GetDifficultyData(4);
    EXPECT_EQ(difficulty.get("Min"), 3.0);
    EXPECT_EQ(difficulty.get("time_1"), 1.5);
    EXPECT_EQ(difficulty.get("random"), 0.0);
    EXPECT_EQ(difficulty.get("Ntime_4"), 0.0);
}

TEST_F(StaticTables, TheLevelTable) {
    writeAsset("Data/LevelBaseData.json", R"([
        {"levelId": 1, "stage": 1, "guanka": "1-1", "jigsaw": 1},
        {"levelId": 2, "stage": 1, "guanka": "1-2", "jigsaw": 1},
        {"levelId": 3, "stage": 1, "guanka": "1-3", "jigsaw": 2},
        {"levelId": 4, "stage": 13, "guanka": "13-1", "jigsaw": 3},
        {"levelId": 5, "stage": 13, "guanka": "13-2", "jigsaw": 3}])");
    BrLevelData level = tables()->GetLevelData(3);
    EXPECT_EQ(level.levelId, 3);
    EXPECT_EQ(level.stage, 1);
    EXPECT_EQ(level.jigsaw, 2);
    EXPECT_EQ(level.guanka, "1-3");
    // Level 6 has no row. The fallback record is not all zeros: jigsaw is 1 and guanka is "1".
    BrLevelData none = tables()->GetLevelData(6);
    EXPECT_EQ(none.levelId, 0);
    EXPECT_EQ(none.jigsaw, 1);
    EXPECT_EQ(none.stage, 0);
    EXPECT_EQ(none.guanka, "1");

    EXPECT_EQ(tables()->GetStartLevelInStage(13), 4);
    EXPECT_EQ(tables()->GetTotalLevelInStage(1, 1), 3);
    EXPECT_EQ(tables()->GetTotalLevelInStage(1, 2), 2);
    EXPECT_EQ(tables()->getTotalLevelNum(), 5);
    EXPECT_FALSE(tables()->bCollectPuzzleInLevel(1));
    // Level 2 is the last row of jigsaw 1 and level 5 the last of jigsaw 3. Level 1 is followed by
    // another row of its jigsaw, and level 0 has no row.
    EXPECT_TRUE(tables()->bCollectPuzzleInLevel(2));
    EXPECT_TRUE(tables()->bCollectPuzzleInLevel(5));
    EXPECT_FALSE(tables()->bCollectPuzzleInLevel(0));
    int done = -1, total = -1;
    // The argument is a level, not a jigsaw: level 2 is the second of two rows with jigsaw 1,
    // hence 2 of 2, while jigsaw 2 has one row.
    tables()->GetJigsawProgress(2, done, total);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(total, 2);
    tables()->GetJigsawProgress(9, done, total);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(total, 0);
}

TEST_F(StaticTables, TheDailyMatrixAndTheStageTable) {
    writeAsset("Data/DailyMatrix.txt", R"([{"category": "fruit", "matrix": "a,b,,c"}])");
    writeAsset("Data/StageBaseData.json", R"([{"total_jigsaw_num": 6}, {"total_jigsaw_num": "6"}])");
    EXPECT_EQ(tables()->GetDailyLevelsNum(), 1);
    DailyLevelData daily = tables()->GetDailyLevelData(0);
    EXPECT_EQ(daily.category, "fruit");
    // The empty piece between the two commas is dropped, not kept as an item.
    EXPECT_EQ(daily.matrixItems, std::vector<std::string>({"a", "b", "c"}));
    EXPECT_TRUE(tables()->GetDailyLevelData(1).matrixItems.empty());
    // Stages count from 1, so stage 1 reads the first row. Stage 2 holds its number as text, which
    // reads as 0.
    EXPECT_EQ(tables()->GetStagePuzzleNum(1), 6);
    EXPECT_EQ(tables()->GetStagePuzzleNum(2), 0);
    EXPECT_EQ(tables()->GetStagePuzzleNum(0), 0);
}

TEST_F(StaticTables, BoxWordsFillBoxesOfGrowingSize) {
    // Box n needs 5n words. 17 words fill boxes of 5 and 10 and leave 2 of 15 in box 3. Exactly 5
    // words already move on to box 2 with no progress, and a negative count acts as zero. The
    // result is true while the box before the current one is full but unopened.
    struct Case {
        int words;
        bool previousOpened;
        int box, progress, need;
        bool waiting;
    };
    for (const Case& c : std::vector<Case>{{0, false, 1, 0, 5, false},
                                           {4, false, 1, 4, 5, false},
                                           {5, false, 2, 0, 10, true},
                                           {5, true, 2, 0, 10, false},
                                           {17, false, 3, 2, 15, true},
                                           {-3, false, 1, 0, 5, false}}) {
        data()->setBoxWordsNum(c.words);
        data()->setBoxOpened(c.box - 1, c.previousOpened);
        int box = 0, progress = 0, need = 0;
        EXPECT_EQ(tables()->GetBoxProgress(box, progress, need), c.waiting) << c.words;
        EXPECT_EQ(box, c.box) << c.words;
        EXPECT_EQ(progress, c.progress) << c.words;
        EXPECT_EQ(need, c.need) << c.words;
    }
}

}  // namespace
}  // namespace apptest
