// The daily goals: which are reached, which wait to be credited, the chests they earn, how many are
// still to reach, and where the score bar of a credit halts.

#include <gtest/gtest.h>

#include <string>

#include "app/DailyGoalRules.h"
#include "app/GameDataService.h"
#include "tests/support/GameFixture.h"

namespace {

using DailyGoalRules = testsupport::GameFixture;

// The rows sit on either side of each threshold: 100 and 200 merged, one challenge, one video.
// With 199 merged and 1 challenge, the first merge goal and the challenge goal are reached, so 4 -
// 2 = 2 remain.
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
        // All rows share one fixture, so each must write all seven values; a claim or counter left
        // from the row before would otherwise leak in.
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

TEST_F(DailyGoalRules, DoneGoalsCreditsWaitingAndClosedChests) {
    const struct {
        const char* name;
        int merged;
        int challenges;
        int videos;
        // In the order of the goals: 100 merged, 200 merged, challenge, video. An empty {} means
        // none is claimed.
        bool claimed[4];
        int opened;  // chests 1..opened are open
        // Goals that are reached or already claimed, held at 3 because there are three chests:
        // four reached goals still give 3, and a claimed challenge with a zero counter gives 1.
        int count;
        // One digit per goal, 1 when it is reached but not yet claimed.
        const char* flags;
        // True when a flag is set or when fewer chests are open than were earned. With all goals
        // claimed and 2 of 3 chests open, the flags are "0000" and this is still true.
        bool waiting;
    } cases[] = {
        {"nothing", 0, 0, 0, {}, 0, 0, "0000", false},
        {"150 merged", 150, 0, 0, {}, 0, 1, "1000", true},
        {"all claimed, chests 1-2 open", 200, 1, 1, {true, true, true, true}, 2, 3, "0000", true},
        {"all claimed, all chests open", 200, 1, 1, {true, true, true, true}, 3, 3, "0000", false},
        {"two claimed, chests 1-2 open", 200, 0, 0, {true, true, false, false}, 2, 2, "0000", false},
        {"200 merged, goal 1 claimed", 200, 0, 0, {true, false, false, false}, 1, 2, "0100", true},
        {"four reached", 250, 1, 1, {}, 0, 3, "1111", true},
        {"claimed without its counter", 0, 0, 0, {false, false, true, false}, 0, 1, "0000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setTodayMergeNumberCount(c.merged);
        data()->setDailyGoalsPlayChallengeTimes(c.challenges);
        data()->setDailyGoalsPlayVideoTimes(c.videos);
        data()->setPass3LevelsClaimed(c.claimed[0]);
        data()->setPass6LevelsClaimed(c.claimed[1]);
        data()->setPlayChallengeClaimed(c.claimed[2]);
        data()->setPlayVideoClaimed(c.claimed[3]);
        for (int chest = 1; chest <= 3; ++chest) {
            data()->setDailyGoalsBoxOpened(chest, chest <= c.opened);
        }
        int count = -1;
        // Neither -1 nor 7 is an expected result, so an output that queryTask leaves unwritten
        // shows up as a mismatch.
        int flags[4] = {7, 7, 7, 7};
        EXPECT_EQ(dailygoals::queryTask(count, flags), c.waiting);
        EXPECT_EQ(count, c.count);
        std::string shown;
        for (int flag : flags) {
            shown += std::to_string(flag);
        }
        EXPECT_EQ(shown, c.flags);
    }
}

TEST_F(DailyGoalRules, TheScoreBarHaltsAtAChestOnlyWhenAnotherLiesBeyondIt) {
    // afterChest: where the bar goes on to once the chest at the stop was opened.
    const struct {
        const char* name;
        int oldScore;
        int added;
        // The old score, read as at most 30, plus the added points, again held at 30.
        int target;
        // The next chest score above the old score if the target lies beyond it, else the target
        // itself. From 10 with 20 added, the target is 30 and the bar halts at 20.
        int stop;
        int afterChest;
    } cases[] = {
        {"four new goals, capped: 10, then 20, then 30", 0, 30, 30, 10, 20},
        {"one new goal", 0, 10, 10, 10, 10},
        {"two new goals", 0, 20, 20, 10, 20},
        {"chest 1 open, one new goal", 10, 10, 20, 20, 20},
        {"chest 1 open, two new goals", 10, 20, 30, 20, 30},
        {"chests 1-2 open, one new goal", 20, 10, 30, 30, 30},
        {"all open and the video goal credited", 30, 10, 30, 30, 30},
        {"a stored score above 30 reads as 30", 40, 0, 30, 30, 30},
        {"off the chests", 5, 0, 5, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const dailygoals::ScoreStops stops = dailygoals::creditStops(c.oldScore, c.added);
        EXPECT_EQ(stops.target, c.target);
        EXPECT_EQ(stops.stop, c.stop);
        // Feeds the computed stop back in as the chest just opened: from stop 10 with target 30
        // the bar goes on to 20, while a stop equal to the target stays put.
        EXPECT_EQ(dailygoals::stopAfterChest(stops.stop, stops.target), c.afterChest);
    }
}

}  // namespace
