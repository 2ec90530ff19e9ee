#include <gtest/gtest.h>

#include <string>

#include "activity/ActivityManager.h"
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
