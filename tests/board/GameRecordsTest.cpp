/*
 * Plays games from start to end and checks the traces they leave in analytics events, saved
 * counters and the level state of the SDK. A typical test starts a game of some kind, sets the
 * model's play data, then ends the game through gameOver or sends only the finish event. After
 * that it reads the last event of a given name or compares counters with their earlier values.
 * Events are checked as JSON text, one member at a time. The challenge tests also use
 * StatisticsMgr, which remembers the days already won.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameModel.h"
#include "sdk/stats/OrvaneSta.h"
#include "tests/support/GameFixture.h"

// What a game leaves behind: its analytics events and the player's permanent records, on the
// fixture's clock (14 February 2024, UTC).
class GameRecordsTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        // The four counts differ from each other, so an event that reports the wrong one is
        // noticed.
        data()->setPlayTimes(7);
        data()->setCommonGameTotalCount(5);
        data()->setChallengeTimes(2);
        data()->setActivityGameTotalCount(1);
    }

    // An empty string means that no such event was sent. member then answers "(absent)", so the
    // comparison fails with a readable value.
    static std::string lastEvent(const std::string& name) {
        const std::vector<std::string> events = sentEvents(name);
        return events.empty() ? std::string() : events.back();
    }
    // The value of one member in an event's JSON text ("stage_id":"8" gives "\"8\"").
    static std::string member(const std::string& event, const std::string& key) {
        // The quotes and the colon are part of the search, so best_point does not match inside
        // best_point_today. The text must have no space after the colon.
        const std::string start = "\"" + key + "\":";
        const size_t at = event.find(start);
        if (at == std::string::npos) {
            return "(absent)";
        }
        const size_t from = at + start.size();
        size_t end = from;
        // A string value is returned with its quotes, which lets a test tell the text "8" from the
        // number 8. It runs to the next quote, so the values read here must not contain one.
        if (event[from] == '"') {
            end = event.find('"', from + 1) + 1;
        } else {
            // A bare value runs to the next comma or closing brace, which suits numbers and
            // booleans but not nested objects or arrays.
            end = event.find_first_of(",}", from);
        }
        return event.substr(from, end - from);
    }
    // A name that matches no branch starts a normal game.
    void start(const std::string& kind) {
        if (kind == "tutorial") {
            data()->SetGuided(false);
            model()->initGameData();
        } else if (kind == "challenge") {
            startChallenge(2024, 2, 1);
        } else if (kind == "postcard") {
            startCollectGame(3);
        } else {
            startNormalGame();
        }
    }
    // The counters are numbered from 1 and the array from 0, so counter n lands at n - 1.
    static std::array<int, 6> trophyCounters() {
        std::array<int, 6> counters{};
        for (int n = 1; n <= 6; ++n) {
            counters[static_cast<size_t>(n - 1)] = data()->getChallengeData(n);
        }
        return counters;
    }
};

TEST_F(GameRecordsTest, EveryEventOfAGameCarriesTheBaseDataOfItsKind) {
    // The expected values are JSON text: those with inner quotes are strings in the event, the
    // bare ones are numbers.
    struct Case {
        const char* kind;
        const char* stage;
        const char* common;
        const char* challenge;
        const char* activity;
        const char* mode;
        const char* playType;
    };
    // Set-up saved 7 games in all, 5 normal, 2 challenges and 1 activity. The game being played
    // adds one to the total and one to its own kind, so a challenge reports 8, 5, 3 and 1, while
    // the tutorial adds nothing. No game is ended here, so the saved counts stay the same for the
    // next case.
    const Case cases[] = {
        {"tutorial", "\"7\"", "5", "2", "1", "\"Guide\"", "0"},
        {"normal", "\"8\"", "6", "2", "1", "\"Common\"", "0"},
        {"challenge", "\"8\"", "5", "3", "1", "\"Challenge\"", "4"},
        {"postcard", "\"8\"", "5", "2", "2", "\"Activity\"", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        start(c.kind);
        model()->gameStart();
        const std::string event = lastEvent("game_start");
        EXPECT_EQ(member(event, "stage_id"), c.stage);
        EXPECT_EQ(member(event, "common_id"), c.common);
        EXPECT_EQ(member(event, "challenge_id"), c.challenge);
        EXPECT_EQ(member(event, "activity_id"), c.activity);
        EXPECT_EQ(member(event, "game_mode"), c.mode);
        EXPECT_EQ(member(event, "play_type"), c.playType);
        EXPECT_EQ(member(event, "start_type"), "\"NewDeal\"");
    }
    // The tutorial counts as a start too, which makes four.
    EXPECT_EQ(data()->getGameStartTimes(), 4);
    EXPECT_TRUE(model()->getIsGameStart());
}

TEST_F(GameRecordsTest, TheFinishEventNamesHowTheGameEnded) {
    struct Case {
        const char* kind;
        bool challenge;
        bool won;
        GameEndType end;
        const char* endType;
        const char* isClear;
    };
    // Leaving by home or retry decides the end type whatever the game's kind, and is not a clear.
    // A game played to its end is a clear even when lost, and only a challenge then names its
    // outcome.
    const Case cases[] = {
        {"home", false, false, kGameEndHome, "\"home\"", "false"},
        {"retry", false, false, kGameEndRetry, "\"retry\"", "false"},
        {"played out", false, false, kGameEndNormal, "\"complete\"", "true"},
        {"challenge lost", true, false, kGameEndNormal, "\"daily_lose\"", "true"},
        {"challenge won", true, true, kGameEndNormal, "\"daily_win\"", "true"},
        {"challenge left", true, false, kGameEndHome, "\"home\"", "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.challenge) {
            startChallenge(2024, 2, 1);
        } else {
            startNormalGame();
        }
        if (c.won) {
            // Reaching the target is what marks the game as won, so this comes before the finish
            // event is sent.
            model()->addCollectNum(model()->getChallengeTarget());
        }
        model()->TAEventGameFinish(c.end);
        const std::string event = lastEvent("game_finish");
        EXPECT_EQ(member(event, "end_type"), c.endType);
        EXPECT_EQ(member(event, "is_clear"), c.isClear);
    }
}

TEST_F(GameRecordsTest, TheFinishEventCarriesTheGameAndTheBestsCountedWithIt) {
    // The game is started before the values below are set, since a start resets the score, the
    // round and other fields.
    startNormalGame();
    data()->setGameNormalMapLibOffset(3);
    data()->setBreakBestByType(kBestScoreAllTime, 4);
    data()->setBreakBestByType(kBestScoreToday, 9);
    model()->setPlayTime(75.9f);
    model()->setOperateTimes(31);
    model()->setStageLevel(3);
    model()->setUseAddCnt(2);
    model()->setUseTipsCnt(1);
    model()->setLeftNumberNum(17);
    model()->setBreakBestScoreType(kBestScoreWeek);
    model()->addScore(640.0f);
    model()->TAEventGameFinish(kGameEndNormal);
    const std::string event = lastEvent("game_finish");
    EXPECT_EQ(member(event, "game_difficulty"), "3");
    EXPECT_EQ(member(event, "operation_times"), "31");
    // The seconds are cut, not rounded: 75.9 gives 75.
    EXPECT_EQ(member(event, "time_cost"), "75");
    EXPECT_EQ(member(event, "point"), "640.0");
    // The score just added already counts as the best, both of all time and of today.
    EXPECT_EQ(member(event, "best_point"), "640.0");
    EXPECT_EQ(member(event, "best_point_today"), "640.0");
    EXPECT_EQ(member(event, "round_history"), "3");
    EXPECT_EQ(member(event, "last_num"), "17");
    EXPECT_EQ(member(event, "best_point_mode"), "\"week\"");
    EXPECT_EQ(member(event, "best_history_times"), "4");
    EXPECT_EQ(member(event, "best_today_times"), "9");
    // This best goes out as a whole number, while the two above keep a decimal.
    EXPECT_EQ(member(event, "best_point_week"), "640");
    EXPECT_EQ(member(event, "tool_add_times"), "2");
    EXPECT_EQ(member(event, "tool_tip_times"), "1");
}

TEST_F(GameRecordsTest, ANormalGameCountsItselfAndItsPlayTime) {
    startNormalGame();
    model()->setPlayTime(42.5f);
    model()->setStageLevel(9);  // a long game makes the next deal harder
    model()->gameOver();
    EXPECT_TRUE(model()->getIsGameOver());
    // gameOver saves the counts that the start event could only announce: 7 becomes 8 here, and 5
    // becomes 6 below.
    EXPECT_EQ(data()->getPlayTimes(), 8);
    EXPECT_EQ(data()->getCommonGameTotalCount(), 6);
    EXPECT_EQ(data()->getActivityGameTotalCount(), 1);
    EXPECT_FLOAT_EQ(data()->getTotalGameTime(), 42.5f);
    // The offset rises from 0 to 1 through gameOver itself, with no separate update call.
    EXPECT_EQ(data()->getGameNormalMapLibOffset(), 1);
    // A lost game also closes its round.
    EXPECT_EQ(member(lastEvent("round_finish"), "round_id"), "9");
    EXPECT_EQ(member(lastEvent("game_finish"), "end_type"), "\"complete\"");
}

TEST_F(GameRecordsTest, TheSdkHearsTheLevelStartAndEndOfEveryKindOfGame) {
    // The SDK holds the started level until a level end clears it to -1; -5 marks "not told".
    nimbo::OrvaneSta* sta = nimbo::OrvaneSta::getInstance();
    const struct {
        const char* kind;
        int startedLevel;
        int levelAfterTheEnd;
        const char* extra;
    } cases[] = {
        {"tutorial", 1, -1, ""},
        {"normal", 9, -1, R"({"remain_life":42,"big_block_num":6})"},
        {"postcard", -5, -1, R"({"remain_life":42,"big_block_num":6})"},
        {"challenge", -5, -5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Puts back the count that an ended game raises, so that each kind starts from the same
        // number of plays.
        data()->setPlayTimes(7);
        start(c.kind);
        // The marker goes in after the start and before gameStart, so a level other than -5 below
        // was reported by gameStart.
        sta->onPlayLevel(-5, nullptr);
        model()->gameStart();
        EXPECT_EQ(sta->getLevelId(), c.startedLevel);
        model()->setPlayTime(42.9f);
        model()->setStageLevel(6);
        // A challenge reports no level end, so it has no extra text to compare.
        if (c.extra) {
            // The text carries the play time cut to whole seconds, 42.9 to 42, and the round, 6.
            EXPECT_EQ(model()->levelEndStatisticsExtra(), c.extra);
        }
        model()->gameOver();
        // A postcard game reports its end but not its start, so -5 turns into -1 only here. A
        // challenge reports neither and the marker is still in place.
        EXPECT_EQ(sta->getLevelId(), c.levelAfterTheEnd);
    }
}

TEST_F(GameRecordsTest, TheTutorialOnlyMarksItselfDone) {
    data()->SetGuided(false);
    model()->initGameData();
    model()->gameOver();
    EXPECT_FALSE(data()->ShouldGuide());
    EXPECT_EQ(data()->getPlayTimes(), 7);
    EXPECT_EQ(data()->getCommonGameTotalCount(), 5);
    EXPECT_FLOAT_EQ(data()->getTotalGameTime(), 0.0f);
    // The tutorial ends without the round event that a lost normal game sends.
    EXPECT_TRUE(sentEvents("round_finish").empty());
}

TEST_F(GameRecordsTest, ThePostcardGameCountsAsAnActivityGame) {
    startCollectGame(3);
    model()->gameOver();
    EXPECT_EQ(data()->getActivityGameTotalCount(), 2);
    EXPECT_EQ(data()->getCommonGameTotalCount(), 5);
    // This count is shared with normal games, so it rises from 7 to 8 along with the activity
    // count.
    EXPECT_EQ(data()->getPlayTimes(), 8);
}

TEST_F(GameRecordsTest, TheSecondFinishedGameSwitchesTimedActivitiesOn) {
    // Back to a new player's count: set-up has stored 7, and the switch falls at the second
    // finished game.
    data()->setPlayTimes(0);
    for (int game = 1; game <= 2; ++game) {
        startNormalGame();
        model()->gameOver();
        EXPECT_EQ(data()->getActiveGameOpen(), game == 2) << game;
    }
}

TEST_F(GameRecordsTest, AWonChallengeDayCountsTowardsTheMonthsTrophies) {
    struct Case {
        const char* what;
        int year;  // a month of its own for every case
        int month;
        int day;
        int earlierWins;  // days of that month won before, from the 1st, the played day skipped
        bool wonBefore;
        std::array<int, 6> added;  // ChallengeData_1 … _6
    };
    // Read by position, the first counter rises with a new win and the second with a win on the
    // clock's own day. The third rises at the 10th win, the 20th and the full month alike, while
    // the fourth marks the full month, the fifth the 20th and the sixth the 10th.
    const Case cases[] = {
        {"a first win, not today", 2020, 1, 20, 3, false, {1, 0, 0, 0, 0, 0}},
        {"today's challenge", 2024, 2, 14, 3, false, {1, 1, 0, 0, 0, 0}},
        {"the 10th win of a month", 2019, 1, 20, 9, false, {1, 0, 1, 0, 0, 1}},
        {"the 20th", 2018, 1, 25, 19, false, {1, 0, 1, 0, 1, 0}},
        {"the last day of a 30-day month after 29", 2017, 11, 30, 29, false, {1, 0, 1, 1, 0, 0}},
        {"a day won again", 2016, 1, 20, 9, true, {0, 0, 0, 0, 0, 0}},
    };
    StatisticsMgr* statistics = StatisticsMgr::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks days from the 1st on and steps over the played day. With 9 earlier wins and the
        // 20th to play, days 1 to 9 are marked and the win makes ten.
        for (int day = 1, marked = 0; marked < c.earlierWins; ++day) {
            if (day != c.day) {
                statistics->setChallengeData(c.year, c.month, day, true);
                ++marked;
            }
        }
        // With the played day marked as well, this month already holds ten wins, and winning the
        // day again must not count as reaching ten.
        if (c.wonBefore) {
            statistics->setChallengeData(c.year, c.month, c.day, true);
        }
        // Taken after the marking and before the start, because the counters run on from case to
        // case and only this game's effect is wanted.
        const std::array<int, 6> before = trophyCounters();
        const int plays = data()->getChallengeTimes();
        const int wins = data()->getChallengeWins();
        const int goals = data()->getDailyGoalsPlayChallengeTimes();
        startChallenge(c.year, c.month, c.day);
        model()->addCollectNum(model()->getChallengeTarget());
        model()->gameOver();
        std::array<int, 6> added{};
        const std::array<int, 6> after = trophyCounters();
        for (size_t i = 0; i < 6; ++i) {
            added[i] = after[i] - before[i];
        }
        EXPECT_EQ(added, c.added);
        // These three rise for a repeated win as well; it is the trophy counters that a day can
        // move only once.
        EXPECT_EQ(data()->getChallengeTimes(), plays + 1);
        EXPECT_EQ(data()->getChallengeWins(), wins + 1);
        EXPECT_EQ(data()->getDailyGoalsPlayChallengeTimes(), goals + 1);
        EXPECT_TRUE(statistics->getIsChallenge(c.year, c.month, c.day));
    }
}

TEST_F(GameRecordsTest, ALostChallengeCountsAPlayAndReportsItsDay) {
    startChallenge(2024, 2, 14);
    const int played = data()->getPlayTimes();
    model()->gameOver();
    EXPECT_EQ(data()->getChallengeTimes(), 3);
    EXPECT_EQ(data()->getChallengeWins(), 0);
    EXPECT_EQ(data()->getCommonGameTotalCount(), 5);
    EXPECT_EQ(data()->getPlayTimes(), played + 1);
    // A lost day stays unmarked, so a later win on it can still count as the first.
    EXPECT_FALSE(StatisticsMgr::getInstance()->getIsChallenge(2024, 2, 14));
    EXPECT_EQ(trophyCounters(), (std::array<int, 6>{}));
    // The date is padded to two digits and carries a midnight time. is_today is true because the
    // challenge is for the day on the fixture's clock.
    EXPECT_EQ(lastEvent("daily_challenge"),
              R"({"level":1,"challenge_date":"2024-02-14 00:00:00","is_today":true})");
}

TEST_F(GameRecordsTest, TheBeatPercentFollowsThePlayTime) {
    struct Case {
        float seconds;
        float percent;
    };
    // The percentage falls as the game gets longer: 98.67 at 120 seconds, 93 at 300 and 35.32 at
    // 7200. Times of 0 and below give 1, not the almost 100 that a single second earns.
    const Case cases[] = {{120.0f, 98.67f}, {1200.0f, 46.67f}, {7200.0f, 35.32f}, {1.0f, 99.99f},
                          {0.0f, 1.0f},     {-5.0f, 1.0f},     {300.0f, 93.0f}};
    startNormalGame();
    for (const Case& c : cases) {
        model()->setPlayTime(c.seconds);
        const std::pair<float, float> fight = model()->getGameFightData();
        // The expected percentages are written to two decimals, hence the tolerance of 0.01.
        EXPECT_NEAR(fight.first, c.percent, 0.01f) << c.seconds;
        // The time comes back as it was set, even when it is -5.
        EXPECT_EQ(fight.second, c.seconds);
    }
}
