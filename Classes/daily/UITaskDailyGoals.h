#pragma once

#include "postgame/UITaskBase.h"

// The after-game task of the daily goals. No flow puts it in the queue: what other screens use are
// its two answers over today's goals. As a task it only clears the goals of a past day and never
// shows a screen.
class UITaskDailyGoals : public UITaskBase {
public:
    static UITaskDailyGoals* m_pInstance;
    // Made on first use.
    static UITaskDailyGoals* getInstance();
    ~UITaskDailyGoals() override;

    // count: the goals reached or credited, at most 3; flags[i]: goal i reached and not credited.
    // True when a goal waits to be credited or an earned chest is still closed.
    static bool queryTask(int& count, int (&flags)[4]);
    // How many of today's four goals are not reached yet.
    static int todoTasks();

    // Clears the goals of a past day; never shows anything.
    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;
    void TaskUIEnd() override;
    virtual void RemoveDailyGoalsCall();

private:
    UITaskDailyGoals() = default;
};
