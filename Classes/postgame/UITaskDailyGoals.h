#pragma once

// The after-game task of the daily goals. So far what other screens ask of it: how many goals are
// reached and whether one waits to be credited or an earned chest is closed.
class UITaskDailyGoals {
public:
    // count: the goals reached or credited, at most 3; flags[i]: goal i reached and not credited.
    // True when a goal waits to be credited or an earned chest is still closed.
    static bool queryTask(int& count, int (&flags)[4]);
    // How many of today's four goals are not reached yet.
    static int todoTasks();
};
