#pragma once

// The rules of the four daily goals (merge 100 numbers, merge 200 numbers, play one daily challenge,
// watch one video) over today's counters in the player data. Plain rules: `UITaskDailyGoals` answers
// with them, and the local notifications read them without reaching up to the screens. Engine
// thread only.
namespace dailygoals {

// The merged numbers that reach the first and the second goal.
constexpr int kFirstMergeGoal = 100;
constexpr int kSecondMergeGoal = 200;

constexpr int kGoals = 4;
// The count that reaches goal 0 to 3.
constexpr int kGoalTargets[kGoals] = {kFirstMergeGoal, kSecondMergeGoal, 1, 1};
// Today's count towards goal 0 to 3: numbers merged (goals 0 and 1), daily challenges played, videos
// watched.
int goalCount(int goal);
// Whether goal 0 to 3 was credited to today's score bar, and its crediting.
bool goalCredited(int goal);
void creditGoal(int goal);

// How many of today's four goals are not reached yet, 0 to 4; claimed rewards do not count.
int todoTasks();

// count: how many of the four goals are reached or credited, at most 3 (the chests they earn);
// flags[i]: 1 for goal i reached and not credited yet, else 0. True when a goal waits to be credited
// or an earned chest is still closed.
bool queryTask(int& count, int (&flags)[4]);

// The goal points each goal credits, and the points at which chest 1, 2 and 3 open; the score bar
// ends at the last.
constexpr int kGoalPoints = 10;
constexpr int kChestPoints[3] = {10, 20, 30};
constexpr int kMaxPoints = 30;

// Where the score bar of one credit must end (`target`) and where it halts first (`stop`): it halts at
// a chest's points only when another chest lies beyond them in the same credit.
struct ScoreStops {
    int target = 0;
    int stop = 0;
};
ScoreStops creditStops(int oldScore, int pointsAdded);
// Goal points credited to today's stored score: the score before them, and where the bar must end and
// halt first for them (creditStops).
struct Credit {
    int before = 0;
    ScoreStops stops;
};
Credit creditPoints(int points);
// Where the bar halts next after the chest at `stop` was opened, on the way to `target`.
int stopAfterChest(int stop, int target);

// The coins of chest 1 to 3; 0 for any other.
int chestCoins(int chest);
// The claim of an opened chest: its coins credited (reason 2, sub-reason 99), the chest marked opened
// and the collect analytics sent. The coins credited.
int claimChest(int chest);

}  // namespace dailygoals
