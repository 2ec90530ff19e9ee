#pragma once

// The rules of the four daily goals (merge 100 numbers, merge 200 numbers, play one daily challenge,
// watch one video) over today's counters in the player data. Plain rules: `UITaskDailyGoals` answers
// with them, and the local notifications read them without reaching up to the screens. Engine
// thread only.
namespace dailygoals {

// The merged numbers that reach the first and the second goal.
constexpr int kFirstMergeGoal = 100;
constexpr int kSecondMergeGoal = 200;

// How many of today's four goals are not reached yet, 0 to 4; claimed rewards do not count.
int todoTasks();

}  // namespace dailygoals
