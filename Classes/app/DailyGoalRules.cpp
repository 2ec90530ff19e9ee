#include "app/DailyGoalRules.h"

#include "app/GameDataService.h"

namespace dailygoals {

int todoTasks() {
    GameDataService* data = GameDataService::getGameInstance();
    const int merged = data->getTodayMergeNumberCount();
    return (merged < kFirstMergeGoal ? 1 : 0) + (merged < kSecondMergeGoal ? 1 : 0) +
           (data->getDailyGoalsPlayChallengeTimes() < 1 ? 1 : 0) +
           (data->getDailyGoalsPlayVideoTimes() < 1 ? 1 : 0);
}

}  // namespace dailygoals
