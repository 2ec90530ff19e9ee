#pragma once

// One after-game pop-up task of UITaskMgr's queue: whether it has something to show now, showing it,
// and its end, which asks the queue for the next task.
class UITaskBase {
public:
    virtual ~UITaskBase() = default;
    virtual bool bShowPopTaskUI() = 0;
    virtual void ShowTaskUI() = 0;
    // Asks UITaskMgr for the next task (defined in UITaskMgr.cpp).
    virtual void TaskUIEnd();
};
