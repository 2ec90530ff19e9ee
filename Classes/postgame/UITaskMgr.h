#pragma once

#include <cstddef>
#include <vector>

class UITaskBase;

// The queue of pop-ups run after a finished game, before its result layer: the daily bonus, rate-us,
// the update prompt, the update reward, the special offer and the end-of-game interstitial, in that
// order. Each task in turn shows itself when it has something to show and asks for the next one when
// it has ended. When the list is used up, the queue posts "NOTIFICATION_ALLTASKEND_CHANGE" once per
// run. The list is built by the first run and kept for the process. Engine thread only.
class UITaskMgr {
public:
    static UITaskMgr* getGameInstance();

    // Rewinds the queue for a new run.
    void initTask();
    // Shows the next task that has something to show, or ends the run.
    void ShowTaskUI();
    void TaskShowEnd(int) { ShowTaskUI(); }
    // The queue then neither shows further tasks nor posts its end.
    void StopCheckTask() { stopped_ = true; }
    bool bFinished() const { return !stopped_ && next_ >= tasks_.size(); }
    void resetParaInfo();

    UITaskMgr(const UITaskMgr&) = delete;
    UITaskMgr& operator=(const UITaskMgr&) = delete;

private:
    UITaskMgr() = default;

    // The task singletons, not owned (they live for the process).
    std::vector<UITaskBase*> tasks_;
    size_t next_ = 0;
    bool stopped_ = false;
};
