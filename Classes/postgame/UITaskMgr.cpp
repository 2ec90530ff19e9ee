#include "postgame/UITaskMgr.h"

#include "engine/events/NotificationCenter.h"
#include "postgame/UITaskBase.h"
#include "toolkit/UIConstants.h"

UITaskMgr* UITaskMgr::getGameInstance() {
    static UITaskMgr* instance = new UITaskMgr();
    return instance;
}

// A task's end asks the queue for the next task; defined with the queue, which the tasks come from.
void UITaskBase::TaskUIEnd() {
    UITaskMgr::getGameInstance()->ShowTaskUI();
}

void UITaskMgr::initTask() {
    next_ = 0;
    stopped_ = false;
}

void UITaskMgr::resetParaInfo() {
    next_ = 0;
    stopped_ = false;
}

void UITaskMgr::ShowTaskUI() {
    while (next_ < tasks_.size()) {
        if (stopped_) {
            return;
        }
        UITaskBase* task = tasks_[next_++];
        if (task->bShowPopTaskUI()) {
            task->ShowTaskUI();
            return;
        }
    }
    if (!stopped_) {
        stopped_ = true;
        engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_ALLTASKEND_CHANGE);
    }
}
