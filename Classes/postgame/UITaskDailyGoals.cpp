/*
 * Forwards both questions to the dailygoals rules and keeps no state itself.
 */
#include "postgame/UITaskDailyGoals.h"

#include "app/DailyGoalRules.h"

bool UITaskDailyGoals::queryTask(int& count, int (&flags)[4]) {
    return dailygoals::queryTask(count, flags);
}

int UITaskDailyGoals::todoTasks() {
    return dailygoals::todoTasks();
}
