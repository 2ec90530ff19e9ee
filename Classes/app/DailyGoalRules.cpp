#include "app/DailyGoalRules.h"

#include "app/GameDataService.h"

namespace dailygoals {

namespace {
constexpr int kChests = 3;
}  // namespace

int todoTasks() {
    GameDataService* data = GameDataService::getGameInstance();
    const int merged = data->getTodayMergeNumberCount();
    return (merged < kFirstMergeGoal ? 1 : 0) + (merged < kSecondMergeGoal ? 1 : 0) +
           (data->getDailyGoalsPlayChallengeTimes() < 1 ? 1 : 0) +
           (data->getDailyGoalsPlayVideoTimes() < 1 ? 1 : 0);
}

bool queryTask(int& count, int (&flags)[4]) {
    GameDataService* data = GameDataService::getGameInstance();
    const int merged = data->getTodayMergeNumberCount();
    const bool reached[4] = {merged >= kFirstMergeGoal, merged >= kSecondMergeGoal,
                             data->getDailyGoalsPlayChallengeTimes() >= 1,
                             data->getDailyGoalsPlayVideoTimes() >= 1};
    const bool credited[4] = {data->getPass3LevelsClaimed(), data->getPass6LevelsClaimed(),
                              data->getPlayChallengeClaimed(), data->getPlayVideoClaimed()};
    count = 0;
    bool waiting = false;
    for (int i = 0; i < 4; ++i) {
        flags[i] = reached[i] && !credited[i] ? 1 : 0;
        waiting = waiting || flags[i] == 1;
        count += reached[i] || credited[i] ? 1 : 0;
    }
    count = count < kChests ? count : kChests;
    for (int box = 1; box <= count; ++box) {
        waiting = waiting || !data->getDailyGoalsBoxOpened(box);
    }
    return waiting;
}

ScoreStops creditStops(int oldScore, int pointsAdded) {
    const int reached = oldScore + pointsAdded;
    ScoreStops stops;
    stops.target = reached < kMaxPoints ? reached : kMaxPoints;
    if (oldScore < kChestPoints[0] && stops.target >= kChestPoints[1]) {
        stops.stop = kChestPoints[0];
    } else if (oldScore >= kChestPoints[0] && oldScore < kChestPoints[1] && reached >= kChestPoints[2]) {
        stops.stop = kChestPoints[1];
    } else {
        stops.stop = stops.target;
    }
    return stops;
}

int stopAfterChest(int stop, int target) {
    return stop < kChestPoints[1] && target >= kChestPoints[2] ? kChestPoints[1] : target;
}

}  // namespace dailygoals
