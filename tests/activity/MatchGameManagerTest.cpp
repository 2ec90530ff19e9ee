// The ranking match: its table built from the assets and kept in its file, the simulated players
// advanced with the match time, the player's scores and places, and the rewards at its end.

#include "activity/MatchGameManager.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ActivityTestSupport.h"
#include "analytics/TAData.h"
#include "app/MatchRules.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

using activitytest::ActivityFixture;

// Match 12 runs from 12 March 08:00 UTC to 15 March 00:00.
const char* const kMatchCalendar =
    R"({"12": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99},
        "13": {"startTime": "2024-03-16 00:00:00", "day": 7, "type": 0, "levels": [1, 2]}})";
// The match opens at 08:00, so its three calendar days hold kEnd - kStart = 230400 s, which is 64
// hours and not 72.
const double kStart = 1710230400;  // 2024-03-12 08:00 UTC
const double kEnd = 1710460800;    // 2024-03-15 00:00 UTC

// A table asset of n simulated players, ids 1 to n, each as given.
std::string table(int n, int timeCd, const char* ifPlay, int startMin = 100, int startMax = 200) {
    // ifPlay is pasted in as raw JSON, so "0.3" reaches the asset as a number and not as a string.
    // The fixed score_min of 10 is what the lower bound on totals further down relies on.
    std::string text = "[";
    for (int id = 1; id <= n; ++id) {
        text += (id > 1 ? "," : "") + std::string("{\"id\": ") + std::to_string(id) +
                ", \"start_min\": " + std::to_string(startMin) +
                ", \"start_max\": " + std::to_string(startMax) + ", \"time_cd\": " + std::to_string(timeCd) +
                ", \"if_play\": " + ifPlay + ", \"score_min\": 10, \"score_max\": 20}";
    }
    return text + "]";
}

// Unlike the table, the names form an object keyed by number. The default of 120 names for 99
// players leaves a surplus, so each player can get a name of its own.
std::string names(int n) {
    std::string text = "{";
    for (int k = 1; k <= n; ++k) {
        text += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) + "\": {\"name\": \"P" +
                std::to_string(k) + "\"}";
    }
    return text + "}";
}

// Every test but the last starts through startMatch. A restart is played by reset followed by init
// on the same manager, with the store and the match file left in place.
class Match : public ActivityFixture {
protected:
    // The match is current: the table and names of the test, activities switched on, the clock this
    // far into the match.
    void startMatch(double secondsIn, const std::string& players = table(99, 10, "1"),
                    const std::string& nameList = names(120)) {
        // Assets, calendar, stored activity and clock are all in place before initData, after
        // which the match must be current. A failed ASSERT here returns from startMatch only and
        // not from the calling test.
        writeScrambledAsset("jsons/robotrank.txt", players);
        writeScrambledAsset("jsons/robotname.txt", nameList);
        installCalendar(kMatchCalendar);
        stored(12, true, false);
        setClock(kStart + secondsIn);
        manager()->initData();
        ASSERT_EQ(manager()->getType(), 1);
    }
    static std::string file() { return testsupport::TempDir::read(matchPath(12)); }
    // The times the match file was written since the last call.
    static size_t saves() {
        // Counting also clears the record, so a bare saves() call discards what was written so far
        // and opens a new window. The count is taken first because written may refer to the very
        // list being cleared.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const auto& written = files->writtenFiles();
        const size_t n = static_cast<size_t>(std::count(written.begin(), written.end(), matchPath(12)));
        files->clearWrittenFiles();
        return n;
    }
    // The result points into rows and is good no longer than that vector; callers read the field
    // within the same expression, while even a temporary vector still exists. An unknown id gives
    // nullptr.
    static const MatchPlayerData* row(const std::vector<MatchPlayerData>& rows, int id) {
        for (const MatchPlayerData& r : rows) {
            if (r.id == id) {
                return &r;
            }
        }
        return nullptr;
    }
};

// With if_play 0 the simulated players gain nothing by playing, so a score above zero must come
// from the initial draw. The test brackets that moment: nothing at 899 s, drawn at 900 s.
TEST_F(Match, TheInitialScoresAreDrawnNineHundredSecondsInOnceAlsoAfterARestart) {
    startMatch(899, table(99, 10, "0"));
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 100u);
    EXPECT_FALSE(match()->getIsCalcInitScore());
    EXPECT_FALSE(store()->getBool("MATCH_GAME_CALC_INIT_SCORE_12", false));
    for (const MatchPlayerData& r : match()->getPlayerDatas(kMatchSortBest)) {
        EXPECT_EQ(r.best_score, 0.0f) << "899 s: no initial scores yet";
    }

    advanceClock(1);
    // Nothing calls calcInitScore here: looking at the table is what carries out the draw once it
    // is due, and so the key is read after the look.
    std::vector<MatchPlayerData> rows = match()->getPlayerDatas(kMatchSortBest);
    EXPECT_TRUE(store()->getBool("MATCH_GAME_CALC_INIT_SCORE_12", false));
    for (const MatchPlayerData& r : rows) {
        if (!r.is_me) {
            EXPECT_GE(r.best_score, 100.0f);
            EXPECT_LE(r.best_score, 200.0f);
            EXPECT_GE(r.totle_score, r.best_score);
        }
    }
    const std::string drawn = file();
    match()->calcInitScore();
    EXPECT_EQ(file(), drawn) << "drawn once";

    // A new run of the match reads the stored key and the file, and draws nothing again.
    match()->reset();
    // init has to take the scores from the file: a second draw would give other values, and both
    // the file text and the leading score would differ.
    match()->init();
    EXPECT_EQ(file(), drawn);
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortBest).front().best_score, rows.front().best_score);
}

TEST_F(Match, SimulatedPlayersTakeTheirChancesByTheMatchClockAndStopAtItsEnd) {
    startMatch(3600);
    for (const MatchPlayerData& r : match()->getPlayerDatas(kMatchSortTotal)) {
        EXPECT_EQ(r.update_times, r.is_me ? 0 : 6) << "time_cd 10: six chances an hour";
    }
    setClock(kEnd + 86400);
    // 230400 / 600 = 384 chances. The clock stands a day past the end, and counting on to it would
    // give 316800 / 600 = 528.
    const int chances = static_cast<int>((kEnd - kStart) / 600);
    for (const MatchPlayerData& r : match()->getPlayerDatas(kMatchSortTotal)) {
        if (!r.is_me) {
            EXPECT_EQ(r.update_times, chances) << "none after the end";
        }
    }
}

TEST_F(Match, ChancesTakenBeforeTheInitialScoresCountAgainAfterThem) {
    startMatch(600, table(99, 5, "1"));
    // time_cd is in minutes: 5 gives a chance every 300 s, so 600 s make 2 and 1200 s make 4. The
    // draw at 900 s lies between the two looks.
    EXPECT_EQ(row(match()->getPlayerDatas(kMatchSortTotal), 5)->update_times, 2);
    setClock(kStart + 1200);
    for (const MatchPlayerData& r : match()->getPlayerDatas(kMatchSortTotal)) {
        if (!r.is_me) {
            EXPECT_EQ(r.update_times, 4);
            // The initial scores, then four games of 10 to 20.
            EXPECT_GE(r.totle_score, 100.0f + 40.0f);
        }
    }
}

TEST_F(Match, AFreshTableHasThePlayerAndNinetyNineNamedOnceAndItsFileReadsBackEqual) {
    // At 60 s neither the first chance (600 s) nor the initial draw (900 s) has come, so every
    // score is zero and the opening of the file can be compared as fixed text.
    startMatch(60, table(99, 10, "0.3"));
    const std::vector<MatchPlayerData> rows = match()->getPlayerDatas(kMatchSortTotal);
    ASSERT_EQ(rows.size(), 100u);
    std::set<std::string> seen;
    int players = 0;
    for (const MatchPlayerData& r : rows) {
        if (r.is_me) {
            ++players;
            EXPECT_EQ(r.id, 0);
            EXPECT_EQ(r.nick_name, "");
        } else {
            EXPECT_TRUE(seen.insert(r.nick_name).second) << "a name given twice: " << r.nick_name;
            EXPECT_EQ(r.nick_name[0], 'P');
        }
    }
    EXPECT_EQ(players, 1);

    // The file: compact, a member per row in ascending id, the floats widened to double and written by
    // the JSON library (0.3f is 0.300000011920928955…, which its writer gives in 17 digits).
    const std::string text = file();
    // The text stops inside the name of row 1, after the P that all test names share, so the check
    // does not depend on which name the row was given.
    const std::string head =
        R"({"0":{"start_min":0,"start_max":0,"time_cd":0,"if_play":0.0,"score_min":0,"score_max":0,)"
        R"("nick_name":"","totle_score":0.0,"best_score":0.0,"is_me":true,"update_times":0},)"
        R"("1":{"start_min":100,"start_max":200,"time_cd":10,"if_play":0.30000001192092898,"score_min":10,)"
        R"("score_max":20,"nick_name":"P)";
    EXPECT_EQ(text.compare(0, head.size(), head), 0) << text.substr(0, head.size());
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(text.back(), '}');
    // Read back, the same table, and the same file.
    match()->loadData();
    const std::vector<MatchPlayerData> again = match()->getPlayerDatas(kMatchSortTotal);
    ASSERT_EQ(again.size(), rows.size());
    // Rows are compared by position, so the order among equal totals must survive the reload too.
    // if_play compares exactly: 17 digits restore the double, and that narrows back to the same
    // float.
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(again[k].id, rows[k].id);
        EXPECT_EQ(again[k].nick_name, rows[k].nick_name);
        EXPECT_EQ(again[k].if_play, rows[k].if_play);
        EXPECT_EQ(again[k].totle_score, rows[k].totle_score);
        EXPECT_EQ(again[k].update_times, rows[k].update_times);
    }
    EXPECT_TRUE(match()->saveData());
    EXPECT_EQ(file(), text);
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(matchPath(12)).empty());
}

TEST_F(Match, ATableOfAnotherSizeIsBuiltAgainAtEveryLoad) {
    // A hundred asset entries make 101 rows, which no load keeps.
    startMatch(60, table(100, 10, "1"));
    // 100 entries and the player. The table still serves while it is in memory, as the 500 points
    // show; the loss comes with the next init.
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 101u);
    match()->addSelfScore(500);
    EXPECT_EQ(match()->getSelfTotalScore(), 500.0f);
    match()->reset();
    match()->init();
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 101u);
    EXPECT_EQ(match()->getSelfTotalScore(), 0.0f) << "rebuilt: the player's scores are lost";
}

TEST_F(Match, FewerThanNinetyNinePlayersLeaveTheTableEmptyAndTheEndPaysFirstPlaceTwice) {
    // 98 entries are one short of the 99 needed, so no table is built and a score has no row to
    // land in. The place in an empty table still comes out as 1, and the end pays that place once
    // for each of the two orders.
    startMatch(3600, table(98, 10, "1"));
    EXPECT_TRUE(match()->getPlayerDatas(kMatchSortTotal).empty());
    match()->addSelfScore(700);
    EXPECT_EQ(match()->getSelfTotalScore(), 0.0f);
    EXPECT_EQ(TAData::getInstance()->user.setGroup.rank_best_total.getValue(), 1);

    setClock(kEnd + 3600);  // the match has ended when the player acknowledges it
    manager()->endActivity();
    std::vector<ARewardData> rewards = manager()->getAllRewardData();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].getLvl(), 1);
    EXPECT_EQ(rewards[1].getLvl(), 1);
}

TEST_F(Match, ThePlayersScoresAreTheBestGameAndTheSumAndItsPlacesFollowEachScore) {
    // Simulated players that never play keep their initial scores of 100 to 200.
    startMatch(3600, table(99, 10, "0"));
    TAData::User::SetGroup& properties = TAData::getInstance()->user.setGroup;
    match()->addSelfScore(150);
    EXPECT_EQ(match()->getSelfBestScore(), 150.0f);
    const int totalPlace = properties.rank_best_total.getValue();
    EXPECT_GT(totalPlace, 1);
    match()->addSelfScore(90);
    EXPECT_EQ(match()->getSelfBestScore(), 150.0f);
    EXPECT_EQ(match()->getSelfTotalScore(), 240.0f);
    EXPECT_EQ(properties.rank_best_total.getValue(), 1) << "240 passes every total";
    // The best game is still 150, whose place depends on the draw, so the expected place is worked
    // out from the sorted table. Only 250, above the highest draw of 200, fixes it at 1.
    EXPECT_EQ(properties.rank_best_high.getValue(),
              matchrules::place(match()->getPlayerDatas(kMatchSortBest)));
    match()->addSelfScore(250);
    EXPECT_EQ(properties.rank_best_high.getValue(), 1);
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortBest).front().is_me, true);

    // A score that is no number is not added.
    match()->addSelfScore(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(match()->getSelfTotalScore(), 490.0f);
}

TEST_F(Match, TheEndTurnsBothPlacesIntoRewardsAndLetsTheTableGo) {
    startMatch(3600, table(99, 10, "0"));
    // First by best and by total.
    match()->addSelfScore(5000);
    setClock(kEnd + 3600);  // the match has ended when the player acknowledges it
    manager()->endActivity();
    std::vector<ARewardData> rewards = manager()->getAllRewardData();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].getActId(), 12);
    // The order in which the two rewards are listed is left open; sorting by id gives the checks
    // below a fixed one.
    std::sort(rewards.begin(), rewards.end(),
              [](const ARewardData& a, const ARewardData& b) { return a.getId() < b.getId(); });
    EXPECT_EQ(rewards[0].getLvl(), 1);
    EXPECT_EQ(rewards[0].getType(), 0);
    EXPECT_EQ(rewards[1].getLvl(), 1);
    EXPECT_EQ(rewards[1].getType(), 1);
    EXPECT_TRUE(manager()->getIsTips());
    EXPECT_EQ(manager()->getID(), 13) << "the next activity";
    EXPECT_TRUE(testsupport::TempDir::exists(matchPath(12))) << "the file stays";
    EXPECT_TRUE(store()->getBool("MATCH_GAME_CALC_INIT_SCORE_12", false)) << "the key stays";
}

TEST_F(Match, APlaceOutsideTheTopTenPaysNothing) {
    startMatch(3600, table(99, 10, "0"));
    // One point is below the lowest possible draw of 100, so the player is last, at place 100, by
    // best as well as by total.
    match()->addSelfScore(1);
    setClock(kEnd + 3600);  // the match has ended when the player acknowledges it
    manager()->endActivity();
    EXPECT_TRUE(manager()->getAllRewardData().empty());
    EXPECT_FALSE(manager()->getIsTips());
}

TEST_F(Match, ThePlacesShownAreKeptPerActivityAndOrder) {
    startMatch(60);
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortTotal), 0);
    match()->setSelfMatchGameOrder(5, kMatchSortTotal);
    match()->setSelfMatchGameOrder(9, kMatchSortBest);
    // The second part of the key is the order: 1 for total, 0 for best. An order outside the enum,
    // such as 7, falls to 1 and so reads the 5.
    EXPECT_EQ(store()->getInt("12_1_MATCH_GAME_SELF_ORDER", -1), 5);
    EXPECT_EQ(store()->getInt("12_0_MATCH_GAME_SELF_ORDER", -1), 9);
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortTotal), 5);
    EXPECT_EQ(match()->getSelfMatchGameOrder(static_cast<MatchSortType>(7)), 5) << "any other order is 1";
    EXPECT_EQ(match()->getSelfMatchGameOrder(kMatchSortBest), 9);
}

TEST_F(Match, PastTheInitialScoresEveryLookThatTookAChanceWritesOnceAndNoOtherDoes) {
    startMatch(3600);
    saves();
    match()->getPlayerDatas(kMatchSortTotal);
    EXPECT_EQ(saves(), 0u) << "caught up: nothing to write";
    // 3600 + 599 = 4199 s still hold 6 chances; at 4200 s the seventh falls due for all simulated
    // players at once.
    advanceClock(599);
    match()->getPlayerDatas(kMatchSortTotal);
    EXPECT_EQ(saves(), 0u);
    advanceClock(1);
    match()->getPlayerDatas(kMatchSortTotal);
    EXPECT_EQ(saves(), 1u) << "a chance each, one write";
    advanceClock(7200);
    match()->getPlayerDatas(kMatchSortBest);
    EXPECT_EQ(saves(), 1u) << "twelve chances each, one write";
}

TEST_F(Match, AMatchFileOfTheWrongShapeIsKeptAsideOrReadWithItsDefaults) {
    startMatch(60);
    const std::string good = file();
    // A value of another type reads as missing.
    std::string text = good;
    const std::string cd = "\"time_cd\":10";
    text.replace(text.find(cd, text.find("\"5\":")), cd.size(), "\"time_cd\":\"10\"");
    writeFile(matchPath(12), text);
    match()->loadData();
    EXPECT_EQ(row(match()->getPlayerDatas(kMatchSortTotal), 5)->time_cd, 0);
    EXPECT_FALSE(testsupport::TempDir::exists(matchPath(12) + ".damaged-1"));

    // Not an object: kept aside, and the table built again.
    writeFile(matchPath(12), "[]");
    match()->reset();
    match()->init();
    EXPECT_EQ(testsupport::TempDir::read(matchPath(12) + ".damaged-1"), "[]");
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 100u);
    EXPECT_EQ(file().front(), '{');

    // Not JSON: the second copy beside the first.
    writeFile(matchPath(12), "{\"0\":");
    match()->loadData();
    EXPECT_EQ(testsupport::TempDir::read(matchPath(12) + ".damaged-2"), "{\"0\":");

    // A parsable file of 99 rows is no table: rebuilt, nothing kept aside.
    match()->reset();
    match()->init();
    rapidjson::Document rows;
    // file() returns a temporary, which is enough here: Parse on a const char* copies the strings
    // it keeps. The text is the rebuilt table of 100 rows, from which the player's row is then
    // taken.
    rows.Parse(file().c_str());
    ASSERT_TRUE(rows.IsObject());
    rows.RemoveMember("0");
    rapidjson::StringBuffer shorter;
    rapidjson::Writer<rapidjson::StringBuffer> writer(shorter);
    rows.Accept(writer);
    writeFile(matchPath(12), shorter.GetString());
    match()->reset();
    match()->init();
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 100u);
    EXPECT_FALSE(testsupport::TempDir::exists(matchPath(12) + ".damaged-3"));
}

TEST_F(Match, AStoredCountOfChancesIsHeldWithinTheChancesDue) {
    // 3600 s at 600 s each make 6 chances due, so a stored -5 must rise to 6 and 1000000000 must
    // fall to it.
    startMatch(3600);
    for (const char* stored : {"-5", "1000000000"}) {
        std::string text = file();
        const std::string times = "\"update_times\":6}";
        const size_t at = text.find(times, text.find("\"7\":"));
        ASSERT_NE(at, std::string::npos);
        text.replace(at, times.size(), std::string("\"update_times\":") + stored + "}");
        writeFile(matchPath(12), text);
        match()->loadData();
        EXPECT_EQ(row(match()->getPlayerDatas(kMatchSortTotal), 7)->update_times, 6) << stored;
    }
}

TEST_F(Match, ADamagedMatchFileThatCannotBeMovedIsNotWrittenOver) {
    startMatch(60);
    writeFile(matchPath(12), "{");
    // Occupies every side name from 1 to 999, so the damaged file has nowhere to go. Each unnamed
    // stream creates an empty file and closes it at the end of the statement.
    for (int n = 1; n < 1000; ++n) {
        std::ofstream(matchPath(12) + ".damaged-" + std::to_string(n));
    }
    match()->reset();
    match()->init();
    EXPECT_EQ(file(), "{");
    EXPECT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 100u) << "the match goes on in memory";
    EXPECT_FALSE(match()->saveData());
}

TEST_F(Match, WithoutAMatchTheTableIsEmptyAndScoresGoNowhere) {
    // Only the calendar is read; with no stored activity and no initData, no match is current.
    // This differs from a current match with an empty table, which pays first place twice: here
    // even a direct endMatch pays nothing.
    installCalendar(kMatchCalendar);
    match()->addSelfScore(1200.0f);
    EXPECT_TRUE(match()->getPlayerDatas(kMatchSortTotal).empty());
    EXPECT_EQ(match()->getSelfTotalScore(), 0.0f);
    EXPECT_EQ(match()->getSelfBestScore(), 0.0f);
    match()->endMatch();
    EXPECT_TRUE(manager()->getAllRewardData().empty());
}

}  // namespace
