/*
 * Turns today's counters, claim flags and score into the state of the daily goals and chests, and
 * writes credits and claims back. All state lives in `GameDataService`; nothing is cached here, so
 * each call reads it afresh. Crediting a goal takes two independent calls, `creditGoal` for its
 * flag and `creditPoints` for the score, and `claimChest` then pays out a chest. None of them
 * checks that an earlier step was done, so the caller keeps the order.
 */
#include "app/DailyGoalRules.h"

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "sdk/stats/Sta.h"

namespace dailygoals {

namespace {
constexpr int kChests = 3;
constexpr int kChestCoins[kChests] = {50, 50, 80};
// The money-flow reason of a chest's coins.
constexpr int kChestCoinReason = 2;
constexpr int kChestCoinSubReason = 99;
}  // namespace

int goalCount(int goal) {
    GameDataService* data = GameDataService::getGameInstance();
    switch (goal) {
        case 0:
        case 1:
            // Both merge goals share one counter: 120 merged numbers reach goal 0 (100) but not
            // goal 1 (200).
            return data->getTodayMergeNumberCount();
        case 2:
            return data->getDailyGoalsPlayChallengeTimes();
        default:
            return data->getDailyGoalsPlayVideoTimes();
    }
}

bool goalCredited(int goal) {
    GameDataService* data = GameDataService::getGameInstance();
    switch (goal) {
        case 0:
            return data->getPass3LevelsClaimed();
        case 1:
            return data->getPass6LevelsClaimed();
        case 2:
            return data->getPlayChallengeClaimed();
        default:
            return data->getPlayVideoClaimed();
    }
}

void creditGoal(int goal) {
    GameDataService* data = GameDataService::getGameInstance();
    switch (goal) {
        case 0:
            data->setPass3LevelsClaimed(true);
            break;
        case 1:
            data->setPass6LevelsClaimed(true);
            break;
        case 2:
            data->setPlayChallengeClaimed(true);
            break;
        default:
            data->setPlayVideoClaimed(true);
            break;
    }
}

int todoTasks() {
    int todo = 0;
    for (int goal = 0; goal < kGoals; ++goal) {
        todo += goalCount(goal) < kGoalTargets[goal] ? 1 : 0;
    }
    return todo;
}

bool queryTask(int& count, int (&flags)[4]) {
    count = 0;
    bool waiting = false;
    for (int goal = 0; goal < kGoals; ++goal) {
        const bool reached = goalCount(goal) >= kGoalTargets[goal];
        const bool credited = goalCredited(goal);
        // Credited goals drop out of the flags but still count below, so a chest stays earned
        // after its goal is credited.
        flags[goal] = reached && !credited ? 1 : 0;
        waiting = waiting || flags[goal] == 1;
        count += reached || credited ? 1 : 0;
    }
    // Four goals earn only three chests; without the cap the loop would ask for a box 4.
    count = count < kChests ? count : kChests;
    GameDataService* data = GameDataService::getGameInstance();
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
        // From 0 with 20 added the target is 20 and the bar halts at 10 first; with 10 added, stop
        // and target are both 10.
        stops.stop = kChestPoints[0];
    } else if (oldScore >= kChestPoints[0] && oldScore < kChestPoints[1] && reached >= kChestPoints[2]) {
        // From 10 with 20 added, the bar halts at 20 on its way to 30.
        stops.stop = kChestPoints[1];
    } else {
        stops.stop = stops.target;
    }
    return stops;
}

int stopAfterChest(int stop, int target) {
    // After the chest at 10 with target 30 the next halt is 20; from 20 it is the target itself.
    return stop < kChestPoints[1] && target >= kChestPoints[2] ? kChestPoints[1] : target;
}

Credit creditPoints(int points) {
    GameDataService* data = GameDataService::getGameInstance();
    Credit credit;
    credit.before = data->getDailyGoalsScores();
    // The stored score is not capped; only the bar's target is held to 30.
    data->setDailyGoalsScores(credit.before + points);
    credit.stops = creditStops(credit.before, points);
    return credit;
}

int chestCoins(int chest) {
    return chest >= 1 && chest <= kChests ? kChestCoins[chest - 1] : 0;
}

int claimChest(int chest) {
    GameDataService* data = GameDataService::getGameInstance();
    const int coins = chestCoins(chest);
    data->setCurrentCoins(coins + data->getCurrentCoins(), true, kChestCoinReason, kChestCoinSubReason);
    data->setDailyGoalsBoxOpened(chest, true);
    // Chests count from 1 here, but the event takes an index from 0.
    TAData::SendEventDailyTaskCollect(data->getCurrentLevel(), chest - 1,
                                      static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
    return coins;
}

}  // namespace dailygoals
