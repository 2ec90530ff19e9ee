// The daily goals still to reach, from today's counters in the player data.

#include <gtest/gtest.h>

#include "app/DailyGoalRules.h"
#include "tests/support/GameFixture.h"

namespace {

using DailyGoalRules = testsupport::GameFixture;

TEST_F(DailyGoalRules, GoalsNotYetReached) {
    const struct {
        int merged;
        int challenges;
        int videos;
        bool claimed;
        int todo;
    } cases[] = {
        {0, 0, 0, false, 4},
        {99, 0, 0, false, 4},
        {100, 0, 0, false, 3},
        {150, 0, 0, false, 3},
        {199, 1, 0, false, 2},
        {200, 0, 0, false, 2},
        {200, 1, 1, false, 0},
        {0, 0, 1, false, 3},
        // Claimed rewards do not count: only the counters do.
        {0, 0, 0, true, 4},
        {250, 3, 2, true, 0},
    };
    for (const auto& c : cases) {
        data()->setTodayMergeNumberCount(c.merged);
        data()->setDailyGoalsPlayChallengeTimes(c.challenges);
        data()->setDailyGoalsPlayVideoTimes(c.videos);
        data()->setPass3LevelsClaimed(c.claimed);
        data()->setPass6LevelsClaimed(c.claimed);
        data()->setPlayChallengeClaimed(c.claimed);
        data()->setPlayVideoClaimed(c.claimed);
        EXPECT_EQ(dailygoals::todoTasks(), c.todo)
            << c.merged << " merged, " << c.challenges << " challenges, " << c.videos << " videos";
    }
}

}  // namespace
