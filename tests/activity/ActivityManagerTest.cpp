#include <gtest/gtest.h>

#include <string>

#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

class ActivityBoards : public testsupport::GameFixture {};

TEST_F(ActivityBoards, ALevelPlaysTheBoardItsActivityListsForIt) {
    ActivityManager* activity = ActivityManager::instance();
    // Without a calendar no level lists a board.
    EXPECT_EQ(activity->getPlayId(1), 0);

    writeScrambledAsset("jsons/activity.txt",
                        R"({"3": {"type": 1}, "0": {"type": 0, "levels": [12, 81, 0, -4, "9", 75, 1]}})");
    activity->openActivity();
    EXPECT_EQ(activity->getType(), 0);
    const struct {
        int level;
        int board;
    } cases[] = {{1, 11}, {2, 74}, {3, 0}, {4, 0},  {5, 0},        {6, 74},
                 {7, 0},  {0, 0},  {8, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(activity->getPlayId(c.level), c.board) << "level " << c.level;
    }

    // A calendar that does not parse, or whose current activity is of another shape, lists nothing.
    for (const char* calendar : {"[1, 2]", R"({"0": [1, 2]})", R"({"0": {"levels": {"1": 4}}})", "{"}) {
        writeScrambledAsset("jsons/activity.txt", calendar);
        activity->openActivity();
        EXPECT_EQ(activity->getPlayId(1), 0) << calendar;
    }
}

TEST(ActivityTexts, TimeLeftReadsInDaysAndHoursOrHoursAndMinutes) {
    const struct {
        long seconds;
        const char* text;
    } cases[] = {{90061, "01d 01h"},
                 {86400, "01d 00h"},
                 {86399, "23h 59m"},
                 {3599, "00h 59m"},
                 {61, "00h 01m"},
                 {60, "00h 01m"},
                 {30, "00h 01m"},
                 {1, "00h 01m"},
                 {0, "00h 00m"},
                 {-5, "00h 00m"},
                 {2592000 + 7200, "30d 02h"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ActivityManager::GetActivityTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(ActivityBoards, TheCalendarNamesItsActivitiesAndNoneIsOpen) {
    writeScrambledAsset("jsons/activity.txt",
                        R"({"7": {"type": 1, "name": "Spring Cup", "resId": 3}, "8": {"name": 5}})");
    ActivityManager* activity = ActivityManager::instance();
    activity->openActivity();
    activity->initData();
    EXPECT_FALSE(activity->getIsOpen());
    EXPECT_FALSE(activity->getStartTips());
    EXPECT_FALSE(activity->getEndTips());
    EXPECT_FALSE(activity->isComplete());
    EXPECT_EQ(activity->getCurrActivityData(), nullptr);
    EXPECT_FALSE(activity->endLevel(1));
    EXPECT_EQ(activity->getActivityName(7), "Spring Cup");
    EXPECT_EQ(activity->getActivityResId(7), 3);
    EXPECT_EQ(activity->getActivityType(7), 1);
    EXPECT_EQ(activity->getActivityName(8), "") << "a name of the wrong type";
    EXPECT_EQ(activity->getActivityResId(8), 0) << "no resId";
    EXPECT_EQ(activity->getActivityResId(9), -1) << "not in the calendar";
    EXPECT_EQ(activity->getActivityType(9), -1);

    activity->setActivityTips(true);
    EXPECT_TRUE(activity->getIsTips());
    EXPECT_EQ(store()->getInt("ACTIVITY_TIPS", 0), 1);
}

TEST_F(ActivityBoards, AMatchRunsOnTheServerClockAndDatesReadLocally) {
    writeScrambledAsset("jsons/activity.txt", R"({"7": {"type": 1}, "8": {"type": 0}})");
    ActivityManager* activity = ActivityManager::instance();
    activity->openActivity();
    setClock(utc(2024, 3, 7, 10));
    const double local = utc(2024, 3, 7, 10);
    // No server time: the last offset carries the match's clock.
    data()->setServerTimerOffset(40.0);
    EXPECT_DOUBLE_EQ(activity->getNowTime(8), local);
    EXPECT_DOUBLE_EQ(activity->getNowTime(7), local + 40.0);
    EXPECT_EQ(ActivityManager::ConvertDoubleDateToString(local), "2024.3.7");
    EXPECT_EQ(ActivityManager::ConvertDoubleDateToString(utc(2024, 12, 31, 23, 59, 59) + 0.9), "2024.12.31");
}
