// The shipped activity assets as the game reads them (unscrambled from the generated asset root): the
// calendar, the simulated players and their names, and a postcard level of the first collection that
// a player following the hint wins.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ActivityTestSupport.h"
#include "app/ActivityCalendar.h"
#include "app/ZTUtils.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/widgets/TextMetric.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using activitytest::ActivityFixture;

// Checks shipped data rather than logic: the calendar and the simulated players are loaded through
// the production readers and held to the rules the game relies on, then a scripted player wins one
// level of the first collection. The calendar goes from JSON back to text and into
// ActivityCalendar, while the player tables are examined as plain JSON. The later test sets the
// clock and the activity switch before initData, because that call chooses the activity from them.
class ShippedActivities : public ActivityFixture {};

TEST_F(ShippedActivities, TheCalendarRunsCollectionsAndMatchesInTurnFrom2024To2027) {
    const ActivityCalendar calendar = ActivityCalendar::fromText(
        ZTUtils::GetJsonString(ZTUtils::GetJsonData("jsons/activity.txt", true), false));
    const std::vector<ActivityCalendar::Entry>& entries = calendar.entries();
    // Fatal when it fails, because front() below needs an entry.
    ASSERT_GT(entries.size(), 200u);
    // Entry 0 first, for a fresh install, and ids rising: a later build may add, never renumber.
    EXPECT_EQ(entries.front().id, 0);
    // Carries the end of the previous entry through the loop. An entry may start at the very
    // second the one before it ends, and after the loop this holds the end of the whole calendar.
    int64_t lastEnd = 0;
    for (size_t k = 0; k < entries.size(); ++k) {
        const ActivityCalendar::Entry& entry = entries[k];
        SCOPED_TRACE("entry " + std::to_string(entry.id));
        // Ids equal positions, so they run 0, 1, 2 without gaps or duplicates.
        EXPECT_EQ(entry.id, static_cast<int>(k));
        EXPECT_EQ(entry.type, static_cast<int>(k % 2)) << "collections and matches in turn";
        const int64_t start = ActivityCalendar::startTime(entry);
        const int64_t end = ActivityCalendar::endTime(entry);
        EXPECT_GE(start, lastEnd) << "overlaps the one before";
        lastEnd = end;
        // A lookup that gives back its own key counts as a missing text.
        EXPECT_NE(LocalizedMgr::getLocalizedString(entry.name), entry.name) << "the name is a text key";
        if (entry.type == 0) {
            EXPECT_EQ(entry.day, 7);
            EXPECT_EQ(entry.levels.size(), 34u);
            std::set<int> kinds;
            for (int board : entry.levels) {
                EXPECT_GE(board, 1);
                EXPECT_LE(board, 65) << "leaf, bubble and flower boards only";
                // Sorts boards into three kinds: 1 to 30, 31 to 60, and 61 upwards. Board 60 is of
                // the second kind and 61 of the third. The set must reach size 3, so a collection
                // has to mix them.
                kinds.insert(board <= 30 ? 0 : board <= 60 ? 1 : 2);
            }
            EXPECT_EQ(kinds.size(), 3u);
            for (const char* picture :
                 {"bg1.png", "bg2.png", "bg3.png", "iconx1.png", "iconx2.png", "iconx3.png"}) {
                EXPECT_TRUE(engine::FileUtils::getInstance()->fileExists(
                    "UI/activity/res/" + std::to_string(entry.resId) + "/" + picture))
                    << "picture set " << entry.resId;
            }
        } else {
            EXPECT_EQ(entry.day, 3);
            // Matches share one picture set and list no boards, unlike the collections above.
            EXPECT_EQ(entry.resId, 99);
            EXPECT_TRUE(entry.levels.empty());
        }
    }
    // The time text begins with the year, so its first four characters are enough.
    EXPECT_EQ(ActivityManager::time2string(ActivityCalendar::startTime(entries.front())).substr(0, 4),
              "2024");
    EXPECT_EQ(ActivityManager::time2string(lastEnd).substr(0, 4), "2027");
}

TEST_F(ShippedActivities, NinetyNineSimulatedPlayersWithOrderedRangesAndNamesThatFit) {
    const rapidjson::Document players = ZTUtils::GetJsonData("jsons/robotrank.txt", true);
    ASSERT_TRUE(players.IsArray());
    EXPECT_EQ(players.Size(), 99u) << "exactly 99: another count rebuilds the table at every load";
    std::set<int> ids;
    for (const rapidjson::Value& player : players.GetArray()) {
        ASSERT_TRUE(player.IsObject());
        // Presence and type are settled first, as rapidjson's operator[] and GetInt() require them
        // and would assert instead of failing the test.
        for (const char* key : {"id", "start_min", "start_max", "time_cd", "score_min", "score_max"}) {
            ASSERT_TRUE(player.HasMember(key) && player[key].IsInt()) << key;
        }
        // Checked apart from the integer fields because it may be a fraction, with 0 and 1 both
        // allowed.
        ASSERT_TRUE(player.HasMember("if_play") && player["if_play"].IsNumber());
        const int id = player["id"].GetInt();
        SCOPED_TRACE("player " + std::to_string(id));
        EXPECT_NE(id, 0) << "row 0 is the player's";
        EXPECT_TRUE(ids.insert(id).second) << "a second player of the id";
        EXPECT_LE(player["start_min"].GetInt(), player["start_max"].GetInt());
        EXPECT_LE(player["score_min"].GetInt(), player["score_max"].GetInt());
        EXPECT_GE(player["start_min"].GetInt(), 0);
        EXPECT_GE(player["time_cd"].GetInt(), 1);
        EXPECT_GE(player["if_play"].GetDouble(), 0.0);
        EXPECT_LE(player["if_play"].GetDouble(), 1.0);
        // A few hundred to a few thousand, as the player's own games score.
        EXPECT_GE(player["score_min"].GetInt(), 100);
        EXPECT_LE(player["score_max"].GetInt(), 5000);
    }

    const rapidjson::Document names = ZTUtils::GetJsonData("jsons/robotname.txt", true);
    ASSERT_TRUE(names.IsObject());
    // At least as many names as players, so that 99 players can have different ones.
    EXPECT_GE(names.MemberCount(), 99u);
    std::set<std::string> seen;
    for (const auto& member : names.GetObject()) {
        ASSERT_TRUE(member.value.IsObject() && member.value.HasMember("name") &&
                    member.value["name"].IsString());
        const std::string name = member.value["name"].GetString();
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_FALSE(name.empty());
        // Plain character ranges keep the result independent of the locale. An empty name would
        // pass here, hence the separate check above.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                [](char c) {
                                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                           (c >= '0' && c <= '9');
                                }))
            << name << ": Latin letters and digits only, for every font";
        // The match table's name label: 180 x 40 at 34.
        const auto lines = engine::TextMetric::layout(engine::TextMetric::decode(name), 34.0f, 0.0f);
        // The width is read from the first line, so a name laid out on two lines has to stop the
        // test here.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_LE(lines.front().width, 180.0f) << name;
    }
}

// The first collection of 2024, its level 9 (the last of the first postcard), as the desktop host's
// play-pair wins it with seed 7.
class FirstCollectionLevelNine : public ActivityFixture {
protected:
    // A fixed seed makes the game's random draws repeat from run to run.
    uint32_t randomSeed() const override { return 7; }
};

TEST_F(FirstCollectionLevelNine, IsWonByAPlayerFollowingTheHint) {
    setClock(utc(2024, 1, 5, 12));
    data()->SetGuided(true);
    data()->setActiveGameOpen(true);
    manager()->initData();
    ASSERT_EQ(manager()->getID(), 0);
    ASSERT_EQ(manager()->getType(), 0);
    // Wins levels 1 to 8 directly, leaving level 9 as the one that completes the first postcard.
    for (int level = 1; level <= 8; ++level) {
        manager()->endLevel(level);
    }
    // Both statics are set before openGame(), so that the game opens as level 9 of the activity.
    GameDelegate::isActivityGameMode = true;
    GameDelegate::activityLevelId = 9;
    ASSERT_TRUE(openGame());
    step(0.5);
    settle();
    ASSERT_TRUE(model()->isCollectMode());
    const std::vector<std::string> said = playPair(2000);
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(model()->isCollectWin()) << said.back();
    // The last entry of the list is not counted as a move.
    RecordProperty("moves", static_cast<int>(said.size()) - 1);
    // The won game's result records the level: the first postcard is complete. (The game's points
    // reach level 2 of the player on the way.)
    step(8.0);
    ASSERT_TRUE(tap("OK"));
    step(8.0);
    // Flags count from 0, so level 9 is at index 8.
    EXPECT_EQ(manager()->getCurrActivityData()->levelFlags[8], 1) << screen();
    ASSERT_FALSE(manager()->getAllRewardData().empty());
    // Reward id 0 stands for the first postcard.
    EXPECT_EQ(manager()->getAllRewardData().front().getId(), 0);
}

}  // namespace
