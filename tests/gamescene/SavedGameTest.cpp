/*
 * Checks how a game in progress becomes JSON text in the store and how that text becomes a game
 * again. The first tests call the steps directly: save() gathers board and model into one
 * document, and restore() reads a text over a freshly prepared model, tolerating odd members.
 * Later ones go through SavedGame::load, which is stricter and drops a text that breaks the rules.
 * The last ones reach the same data through the hall and the game scene. Much of the expected text
 * is written out in full, so the order of members and the way numbers are printed matter too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "hall/UI_HallScene.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

using testsupport::GameFixture;

// The saved game of a normal game's board, written and read as the game scene does: the board's
// members, then the model's.
class SavedGameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setClock(utc(2024, 3, 7));
        startNormalGame();
        showBoard();
    }

    // The game scene's save: the board's members, the model's, into the store.
    std::string save() {
        rapidjson::Document document(rapidjson::kObjectType);
        board()->saveMapData(document, document.GetAllocator());
        SavedGame::writeModel(*model(), document, document.GetAllocator());
        SavedGame::store(document);
        // The text is read from the store, not from the document, so when store() refuses a
        // document the caller gets the previous save.
        return SavedGame::storedText();
    }
    // The game scene's restore of a stored text over a new game prepared for a deal; false when the
    // text holds no saved game.
    bool restore(const std::string& text) {
        // This must come before reading: a member that is missing or unusable leaves the model's
        // value alone, and these fresh values are the ones the tests expect to find then.
        model()->initGameData();
        rapidjson::Document document;
        SavedGame::parse(text, document);
        if (!document.IsObject()) {
            return false;
        }
        SavedGame::readModel(document, *model());
        board()->restoreGame(document);
        return true;
    }

    // A ranking match runs: the test calendar's current activity is of type 1.
    void startMatchGame() {
        runActivity(R"("type": 1, "levels": [1])");
        // The mode and level are set before initGameData, so the model is prepared with them
        // already in place.
        GameDelegate::isActivityGameMode = true;
        GameDelegate::activityLevelId = 4;
        model()->initGameData();
    }

    // The known game: two rows with a star and a box, dead cells, a paid hint, combo flags and 12.3 s
    // of play.
    void playKnownGame() {
        const char* const rows[] = {"123456789", "9x5"};
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; rows[r][c]; ++c) {
                const char ch = rows[r][c];
                // An 'x' becomes a disabled cell with the digit 7, so "9x5" is a live 9, a dead 7
                // and a live 5. Saving keeps the dead cell's digit, which the expected text relies
                // on.
                NumberCube* cube = board()->addCube(r, c, ch == 'x' ? 7 : ch - '0', false);
                cube->setEnabled(ch != 'x', false);
            }
        }
        board()->getCube(0, 3)->setCubeType(kCubeStar);
        board()->getCube(1, 0)->setCubeType(kCubeBox);
        GameModel* game = model();
        // 12.3 has no exact float. Widened to double it prints as 12.300000190734863, the number
        // in the expected text.
        game->setPlayTime(12.3f);
        game->setScore(1234.0f);
        game->setStarStatus(1);
        game->setBoxStatus(2);
        game->setIsOperateStart(true);
        game->setOperateTimes(6);
        game->setPrizeShowRound(12);
        game->setMergeCount(3);
        game->setCreateCubeCount(27);
        game->setStageLevel(2);
        game->setMapLibId(4);
        game->setInitMapLibId(3);
        game->setInitTableId(305);
        game->setBreakDailyBest(true);
        game->setLastHistoryBestScore(980.5f);
        game->setLastDailyBestScore(0.0f);
        game->setNowBestScoreType(kBestScoreAllTime);
        game->setBreakBestScoreType(kBestScoreToday);
        game->setStageLimBreakType(kBestScoreAllTime);
        game->setLeftAddCnt(3);
        game->setUseAddCnt(2);
        game->setBuyChangeCnt(1);
        game->setUseTipsCnt(4);
        game->setIsTiping(true);
        game->setRoundStartUseTipCnt(1);
        // Flags 1 and 2 of the four are set, which gives "0|1|1|0" in the saved text.
        game->setComboShow(1, 1);
        game->setComboShow(2, 1);
        game->setRoundOperatorTimes(2);
        game->setRoundCostTime(3.25f);
        game->setShowComboTimes(2);
        game->setBuyPropTipsVideo(1);
    }

    // The rows are joined by commas with none at either end: a count of 3 gives "[],[],[]".
    static std::string emptyRows(int count) {
        std::string rows;
        for (int i = 0; i < count; ++i) {
            rows += i ? ",[]" : "[]";
        }
        return rows;
    }
    static std::string cell(int digit, bool live) {
        return R"({"cubeNum":)" + std::to_string(digit) + R"(,"cubeEnabled":)" + (live ? "true" : "false") +
               "}";
    }
};

namespace {

// The model's members as playKnownGame leaves them, in the order they are written. The text has no
// opening brace because the board's members stand before it, but it does close the object. The
// %ACTIVITY% marker sits where a ranking match adds its own members.
const char* const kKnownModel =
    R"("isGameOver":false,"playTime":12.300000190734863,"score":1234.0,"starStatus":1,"boxStatus":2,)"
    R"("rescueCnt":0,"isOperateStart":true,"operateTimes":6,"prizeShowRound":12,"mergeCount":3,)"
    R"("createCubeCount":27,"stageLevel":2,"mapLibId":4,"initMapLibId":3,"initTableId":305,)"
    R"("breakHistoryBest":false,"breakDailyBest":true,"lastHistoryBestScore":980.5,)"
    R"("lastDailyBestScore":0.0,"nowBestScoreType":4,"breakBestScoreType":0,"stageLimBreakType":4,)"
    R"("leftAddCnt":3,"useAddCnt":2,"buyChangeCnt":1,"useTipsCnt":4,"isTiping":true,)"
    R"("roundStartUseTipCnt":1,"comboShow":"0|1|1|0",%ACTIVITY%"roundOperatorTimes":2,)"
    R"("roundCostTime":3.25,"roundRebornTimes":0,"showComboTimes":2,"buyRebornFree":0,)"
    R"("buyRebornVideo":0,"buyRebornCoin":0,"buyPropTipsVideo":1,"buyPropTipsCoin":0})";

std::string withActivity(const std::string& members) {
    std::string text = kKnownModel;
    // The marker is 10 characters long. What replaces it must end with its own comma, or be empty,
    // since the next member follows directly.
    text.replace(text.find("%ACTIVITY%"), 10, members);
    return text;
}

}  // namespace

TEST_F(SavedGameTest, AKnownGameIsSavedByteForByteAndComesBackTheSame) {
    playKnownGame();
    std::string row0 = "[";
    for (int digit = 1; digit <= 9; ++digit) {
        row0 += (digit > 1 ? "," : "") + cell(digit, true);
    }
    row0 += "]";
    const std::string row1 = "[" + cell(9, true) + "," + cell(7, false) + "," + cell(5, true) + "]";
    // The grid is saved whole: the two rows in use and 94 empty ones make 96.
    const std::string expected = R"({"cubeMap":[)" + row0 + "," + row1 + "," + emptyRows(94) +
                                 R"(],"starRowCol":[0,3],"boxRowCol":[1,0],)" + withActivity("");
    const std::string saved = save();
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(store()->getString(SavedGame::kDateKey), "2024_3_7");

    ASSERT_TRUE(restore(saved));
    EXPECT_EQ(rows(), (std::vector<std::string>{"123456789", "9x5"}));
    EXPECT_EQ(board()->getCube(0, 3)->getCubeType(), kCubeStar);
    EXPECT_EQ(board()->getCube(1, 0)->getCubeType(), kCubeBox);
    // Exact equality holds because the printed double converts back to the very float it came
    // from.
    EXPECT_EQ(model()->getPlayTime(), 12.3f);
    // Saving the restored game again compares every saved member at once, including those not
    // checked one by one above.
    EXPECT_EQ(save(), expected);
}

TEST_F(SavedGameTest, OnlyARankingMatchGameSavesItsActivity) {
    startMatchGame();
    playKnownGame();
    const std::string saved = save();
    // The search text runs from the first model member to the closing brace, so this also shows
    // that the activity members stand in the right place and that nothing else differs.
    EXPECT_NE(saved.find(withActivity(R"("activityId":0,"activityLevel":4,)")), std::string::npos) << saved;
    // The activity members are not read back.
    model()->setActivityLevelId(9);
    rapidjson::Document document;
    SavedGame::parse(saved, document);
    // The model is read without initGameData, so the 9 set above could be changed only by the
    // saved activityLevel of 4.
    SavedGame::readModel(document, *model());
    EXPECT_EQ(model()->getActivityLevelId(), 9);
}

TEST_F(SavedGameTest, RestoringReadsEachMemberByItsOwnTypeAndKeepsTheDealsValueOtherwise) {
    struct Case {
        const char* document;
        const char* what;
        // A plain function pointer is enough here because the lambdas in the table capture
        // nothing.
        bool (*holds)(GameModel&);
    };
    // Each text goes through restore(), not SavedGame::load, so values that load would reject are
    // simply passed over here. For example, 1e300 does not fit a float and 4294967296 is 2^32, one
    // more than 32 bits can hold. The fields keep 0 while the other members of the same text are
    // still read.
    const Case cases[] = {
        {R"({"score":55.5})", "a missing member keeps the deal's value",
         [](GameModel& m) {
             return m.getScore() == 55.5f && m.getStageLevel() == 1 && m.getLeftAddCnt() == 5;
         }},
        {R"({"stageLevel":"3","leftAddCnt":2.5,"playTime":true})", "another type reads as missing",
         [](GameModel& m) {
             return m.getStageLevel() == 1 && m.getLeftAddCnt() == 5 && m.getPlayTime() == 0.0f;
         }},
        {R"({"isTiping":1,"isOperateStart":"true","breakDailyBest":true})", "only JSON true is true",
         [](GameModel& m) { return !m.getIsTiping() && !m.getIsOperateStart() && m.getBreakDailyBest(); }},
        {R"({"isTiping":true,"isOperateStart":true})", "true is true",
         [](GameModel& m) { return m.getIsTiping() && m.getIsOperateStart(); }},
        {R"({"score":1e300,"stageLevel":4})", "a number beyond its field reads as missing",
         [](GameModel& m) { return m.getScore() == 0.0f && m.getStageLevel() == 4; }},
        {R"({"operateTimes":4294967296})", "an integer too large for the model",
         [](GameModel& m) { return m.getOperateTimes() == 0; }},
        {R"({"comboShow":"0|1"})", "combo flags by position",
         [](GameModel& m) {
             // Two flags fill positions 0 and 1, and the positions without a flag stay 0.
             return m.getComboShow() == std::vector<int>{0, 1, 0, 0};
         }},
        {R"({"comboShow":""})", "no combo flags",
         [](GameModel& m) {
             return m.getComboShow() == std::vector<int>{0, 0, 0, 0};
         }},
        {R"({"comboShow":"99999999999|1"})", "a flag beyond int is ignored",
         [](GameModel& m) {
             // The first flag is skipped but still takes up its position, so the 1 lands at index
             // 1 and not at index 0.
             return m.getComboShow() == std::vector<int>{0, 1, 0, 0};
         }},
        {R"({"comboShow":5})", "a combo member that is no text",
         [](GameModel& m) {
             return m.getComboShow() == std::vector<int>{0, 0, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(restore(c.document)) << c.what;
        EXPECT_TRUE(c.holds(*model())) << c.what;
    }
}

TEST_F(SavedGameTest, TheSavedBestPeriodIsKeptOnlyWhenItIsTheHigherBest) {
    // Bests: today 300, all time 900; the new game chases today's.
    data()->setGameBestScoreByType(kBestScoreAllTime, 900.0f);
    // The periods left unset here have a best of 0, which the second case below needs.
    data()->setGameBestScoreByType(kBestScoreToday, 300.0f);
    struct Case {
        int saved;
        GameBestScoreType now;
        GameBestScoreType limit;
        // The expected break type, where -1 stands for none.
        int broken;
    };
    // Saved the all-time chase (higher best): kept with the saved limit and break. Saved a period
    // whose best is 0 now (a new week): the new game's chase, with no break to announce.
    const Case cases[] = {{kBestScoreAllTime, kBestScoreAllTime, kBestScoreYear, kBestScoreMonth},
                          {kBestScoreWeek, kBestScoreToday, kBestScoreToday, -1}};
    for (const Case& c : cases) {
        // The saved limit 3 is kBestScoreYear and the saved break 2 is kBestScoreMonth. In the
        // first case 900 is higher than today's 300, so both come back. In the second the week's
        // best of 0 is lower than 300, so the new game's values replace all three.
        const std::string document = R"({"nowBestScoreType":)" + std::to_string(c.saved) +
                                     R"(,"stageLimBreakType":3,"breakBestScoreType":2})";
        ASSERT_TRUE(restore(document));
        EXPECT_EQ(model()->getNowBestScoreType(), c.now) << c.saved;
        EXPECT_EQ(model()->getStageLimBreakType(), c.limit) << c.saved;
        EXPECT_EQ(model()->getBreakBestScoreType(), c.broken) << c.saved;
    }
}

TEST_F(SavedGameTest, ASavedBestPeriodOfAnEqualBestGivesWayToTheNewGamesChase) {
    // Today's and the month's bests are both 300: the new game chases the month's (the longer period).
    data()->setGameBestScoreByType(kBestScoreAllTime, 900.0f);
    data()->setGameBestScoreByType(kBestScoreMonth, 300.0f);
    data()->setGameBestScoreByType(kBestScoreToday, 300.0f);
    // The saved type 0 is today's. Its 300 is not higher than the month's 300, and an equal best
    // is not enough to keep the saved period or the limit and break saved with it.
    ASSERT_TRUE(restore(R"({"nowBestScoreType":0,"stageLimBreakType":3,"breakBestScoreType":2})"));
    EXPECT_EQ(model()->getNowBestScoreType(), kBestScoreMonth);
    EXPECT_EQ(model()->getStageLimBreakType(), kBestScoreMonth);
    EXPECT_EQ(model()->getBreakBestScoreType(), -1);
}

TEST_F(SavedGameTest, ATextThatHoldsNoObjectIsNoSavedGame) {
    // The last text starts with a complete object, but the characters after it make the whole
    // parse fail.
    for (const char* text : {"", "[]", "1", "\"x\"", "{", "null", "{\"cubeMap\":[]} x"}) {
        EXPECT_FALSE(restore(text)) << text;
    }
    // An empty object passes because restore() asks only for an object. The demand for a board is
    // made by SavedGame::load.
    EXPECT_TRUE(restore("{}"));
}

// Under the address sanitizer this shows every write staying in the grid.
TEST_F(SavedGameTest, ABoardBeyondTheGridKeepsOnlyItsValidCells) {
    std::string document = R"({"cubeMap":[)";
    // Row 0: twelve cells, the last three past the columns.
    document += "[";
    // The digits run 1 to 9 and then 1, 2, 3, so a cell kept past the last column would show up as
    // extra digits in row 0.
    for (int c = 0; c < 12; ++c) {
        document += (c ? "," : "") + cell(c % 9 + 1, true);
    }
    document += "],";
    // Row 1: a digit 0, a cell that is no object, a digit as text, a live 7, a dead 8.
    document += R"([{"cubeNum":0,"cubeEnabled":true},5,{"cubeNum":"4"},{"cubeNum":7,"cubeEnabled":true},)";
    document += R"({"cubeNum":8,"cubeEnabled":1}],)";
    // Row 2 is no array; rows 3 to 99 hold a 3 each, the last four past the grid's 96 rows.
    document += R"({"cubeNum":3},)";
    for (int r = 3; r < 100; ++r) {
        document += "[" + cell(3, true) + "]" + (r < 99 ? "," : "");
    }
    document += R"(],"starRowCol":[200,3],"boxRowCol":[1,0]})";
    ASSERT_TRUE(restore(document));
    // In row 1 the first three cells are rejected and stay empty, shown as dots. The 8 is kept but
    // dead, because its cubeEnabled is the number 1 and not true. Row 2 comes out empty.
    std::vector<std::string> expected = {"123456789", "...7x", ""};
    // Rows 3 to 95 are 93 rows, which with the three above fill the grid's 96.
    for (int r = 3; r < 96; ++r) {
        expected.push_back("3");
    }
    EXPECT_EQ(rows(), expected);
    // The box names an empty cell and the star a row off the grid: neither applies.
    for (NumberCube* cube : board()->getAllCubes(0)) {
        EXPECT_EQ(cube->getCubeType(), kCubePlain);
    }
}

namespace {

// Log lines since the test began that contain the text.
size_t logLines(const std::string& text) {
    size_t n = 0;
    for (const engine::LogRecord& record : engine::Log::records()) {
        n += record.text.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

const char* const kDamaged = "the saved game is damaged";

}  // namespace

TEST_F(SavedGameTest, OnlyASavedGameTheRulesAllowIsContinuedAndADamagedOneIsDroppedWithOneLine) {
    // The closing brace is left off so that each case can add members before it.
    const std::string pair = R"({"cubeMap":[[)" + cell(4, true) + "," + cell(4, true) + "]]";
    // Ten cells, one more than a row holds. Unlike the pair above, this text is a complete object.
    const std::string tenCells = [] {
        std::string row;
        for (int c = 0; c < 10; ++c) {
            row += (c ? "," : "") + cell(c % 9 + 1, true);
        }
        return R"({"cubeMap":[[)" + row + "]]}";
    }();
    struct Case {
        std::string text;
        const char* fault;  // in the log line; null for a saved game to continue
    };
    // The table draws the line between odd and damaged. A member of another type is passed over,
    // so the score "7" still loads, while a number of the right kind outside its range condemns
    // the whole text. Several cases sit right at a limit: score 2147483647 loads and 2147483648
    // does not, break type -1 loads and -2 does not, and best type 4 loads and 5 does not. A cell
    // is treated more strictly: a digit given as text, or a missing cubeEnabled, is already
    // damage. 2e308 is beyond a double, so the parser itself stops there.
    const Case cases[] = {
        {pair + "}", nullptr},
        {pair + R"(,"score":"7","stageLevel":2.5,"isTiping":1})", nullptr},  // other types read as missing
        {pair + R"(,"starRowCol":[0,1],"score":2147483647,"lastDailyBestScore":0.0})", nullptr},
        {pair + R"(,"nowBestScoreType":4,"breakBestScoreType":-1,"prizeShowRound":-1})", nullptr},
        {"{}", "no board"},
        {R"({"cubeMap":[]})", "no live cell"},
        {R"({"cubeMap":[[)" + cell(4, false) + "," + cell(4, false) + "]]}", "no live cell"},
        {R"({"cubeMap":[[{"cubeNum":0,"cubeEnabled":true}]]})", "cell 0 of row 0"},
        {R"({"cubeMap":[[{"cubeNum":"4","cubeEnabled":true}]]})", "cell 0 of row 0"},
        {R"({"cubeMap":[[{"cubeNum":4}]]})", "cell 0 of row 0"},
        {R"({"cubeMap":[[5]]})", "cell 0 of row 0"},
        {R"({"cubeMap":[{"cubeNum":4,"cubeEnabled":true}]})", "row 0"},
        {tenCells, "row 0 is not a row of at most 9 cells"},
        {R"({"cubeMap":[[)" + cell(4, true) + "]," + emptyRows(96) + "]}", "97 rows on a board of 96"},
        {pair + R"(,"starRowCol":[200,3]})", "starRowCol"},
        {pair + R"(,"boxRowCol":[0,5]})", "boxRowCol"},
        {pair + R"(,"score":1e39})", "\"score\""},
        {pair + R"(,"score":-1.0})", "\"score\""},
        {pair + R"(,"score":2147483648})", "\"score\""},
        {pair + R"(,"lastHistoryBestScore":3.9e16})", "\"lastHistoryBestScore\""},
        {pair + R"(,"playTime":1e39})", "\"playTime\""},
        {pair + R"(,"nowBestScoreType":5})", "\"nowBestScoreType\""},
        {pair + R"(,"breakBestScoreType":-2})", "\"breakBestScoreType\""},
        {pair + R"(,"stageLevel":0})", "\"stageLevel\""},
        {pair + R"(,"leftAddCnt":-1})", "\"leftAddCnt\""},
        {pair + R"(,"operateTimes":4294967296})", "\"operateTimes\""},
        {pair + R"(,"score":2e308})", "Number too big"},
        {"[]", "not a JSON object"},
        {"{bad", "Missing a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 160));
        // The counts below are for one case only, so lines from the case before must go first.
        engine::Log::clear();
        store()->setString(SavedGame::kKey, c.text);
        rapidjson::Document document;
        if (!c.fault) {
            EXPECT_TRUE(SavedGame::load(document));
            EXPECT_TRUE(document.IsObject());
            // Loading a good text must leave it in the store unchanged, so that it can be
            // continued again later.
            EXPECT_EQ(SavedGame::storedText(), c.text);
            EXPECT_EQ(logLines(kDamaged), 0u);
            continue;
        }
        EXPECT_FALSE(SavedGame::load(document));
        // A refused text leaves the caller's document null, with no half-read members in it.
        EXPECT_TRUE(document.IsNull());
        EXPECT_FALSE(store()->typeOf(SavedGame::kKey).has_value()) << "dropped";
        EXPECT_EQ(logLines(kDamaged), 1u);
        EXPECT_EQ(logLines(c.fault), 1u)
            << (engine::Log::records().empty() ? "" : engine::Log::records().back().text);
        // The first load removed the key, so the second finds nothing and must not log again. The
        // count below therefore stays at 1.
        EXPECT_FALSE(SavedGame::load(document)) << "nothing left to continue";
        EXPECT_EQ(logLines(kDamaged), 1u) << "one line";
    }
}

TEST_F(SavedGameTest, ANumberThatIsNotFiniteIsNeverSavedAndTheLastSaveStays) {
    playKnownGame();
    const std::string before = save();
    // JSON has no way to write infinity or NaN, so a text holding either could not be read back.
    for (float bad : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        engine::Log::clear();
        model()->setScore(bad);
        // save() returns what the store holds, so equality with the earlier text shows that the
        // refused save overwrote nothing.
        EXPECT_EQ(save(), before);
        EXPECT_EQ(logLines("not saved"), 1u);
    }
}

// The player continues from the hall as they would, with bests of 5000 in every period.
class ContinuedGameTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
        // The loop counts through the period values and needs them to be consecutive, from 0 for
        // today to 4 for all time.
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            data()->setGameBestScoreByType(type, 5000.0f);
        }
    }
    static void openHall() { engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1)); }
};

TEST_F(ContinuedGameTest, ASavedScoreBeyondAnyBestIsNotContinuedAndTheBestsStayAsTheyWere) {
    for (const char* members : {R"("score":1e39)", R"("lastHistoryBestScore":3.9e16)"}) {
        SCOPED_TRACE(members);
        engine::Log::clear();
        // Only these members are out of range; the board stored with them is one that can be
        // continued, as the next test shows.
        storeSavedGame(members);
        openHall();
        step();
        EXPECT_FALSE(screenShows("Continue")) << screen();
        GameScene* game = openGame();
        ASSERT_TRUE(game);
        step(0.5);
        settle();
        EXPECT_FALSE(game->isRestored());
        const std::vector<std::string> played = playPair(1);
        ASSERT_FALSE(played.empty());
        EXPECT_NE(played.front().find("move"), std::string::npos) << played.front();
        // The scores in the refused text are far above 5000, so a best taken from them at any
        // point on the way would show here.
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            EXPECT_EQ(data()->getGameBestScoreByType(type), 5000.0f) << type;
        }
        // What the move saved reads back at the next launch.
        const std::string saved = SavedGame::storedText();
        // A strict parse of the stored text shows that the move replaced the dropped save with one
        // that is valid JSON.
        rapidjson::Document document;
        EXPECT_TRUE(engine::Json::parse(document, saved)) << saved;
        EXPECT_EQ(saved.find("inf"), std::string::npos);
        EXPECT_TRUE(ZTUtilities::CanContinueGame());
        // The hall, the game scene and the check above all had a chance to report the damage, yet
        // only one line was logged for this pass.
        EXPECT_EQ(logLines(kDamaged), 1u);
    }
}

TEST_F(ContinuedGameTest, ASavedGameWithoutABoardIsNotOffered) {
    // The text is valid JSON and an object, so only the missing board can rule it out.
    store()->setString(SavedGame::kKey, "{}");
    openHall();
    step();
    EXPECT_TRUE(screenShows("New Game")) << screen();
    EXPECT_FALSE(screenShows("Continue"));
    EXPECT_FALSE(store()->typeOf(SavedGame::kKey).has_value());
    // A saved game with a board is offered, and continues on its board.
    storeSavedGame(R"("score":120.0,"stageLevel":3)");
    openHall();
    step();
    EXPECT_TRUE(screenShows("Continue"));
    GameScene* game = openGame();
    ASSERT_TRUE(game);
    step(0.5);
    EXPECT_TRUE(game->isRestored());
    // The restored board is a single row of two live fours, which a new deal would not look like.
    EXPECT_EQ(rows(), std::vector<std::string>{"44"});
    EXPECT_EQ(model()->getStageLevel(), 3);
}
