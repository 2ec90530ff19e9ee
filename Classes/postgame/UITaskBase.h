#pragma once

namespace engine {
class Node;
}  // namespace engine

// One pop-up task of the after-game queue (UITaskMgr): whether it has something to show now, showing
// it, and its end, which asks the queue for the next task. Every task is a singleton living for the
// whole process; a task that opens a dialog is also, privately, that dialog's delegate, and the
// delegate's operation ends the task. Engine thread only.
class UITaskBase {
public:
    virtual ~UITaskBase() = default;
    virtual bool bShowPopTaskUI() = 0;
    virtual void ShowTaskUI() = 0;
    // Asks UITaskMgr for the next task (defined in UITaskMgr.cpp, so this header needs no include of
    // the queue).
    virtual void TaskUIEnd();

protected:
    // Adds a dialog to the running scene at the dialog z-order. When there is no dialog (it could not
    // be made) or no running scene, the task ends at once, so that the queue goes on, and it is false.
    bool showOnRunningScene(engine::Node* dialog);
};
