/*
 * Runs the pop-up tasks one after another without a loop that waits: ShowTaskUI starts one task
 * and returns, and that task's end calls ShowTaskUI again. initTask must come first, since with an
 * empty list ShowTaskUI would post the end at once.
 */
#include "postgame/UITaskMgr.h"

#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "postgame/UITaskBase.h"
#include "postgame/UITaskCheckUpdate.h"
#include "postgame/UITaskCheckUpdateReward.h"
#include "postgame/UITaskDailyBonus.h"
#include "postgame/UITaskFinishInterPlay.h"
#include "postgame/UITaskPromotionBuy.h"
#include "postgame/UITaskRateUs.h"
#include "toolkit/UIConstants.h"

// A task's end asks the queue for the next task; defined with the queue, so that the tasks, which the
// queue includes, need not include it.
void UITaskBase::TaskUIEnd() {
    UITaskMgr::getGameInstance()->ShowTaskUI();
}

namespace {
engine::ProcessInstance<UITaskMgr> gInstance("UITaskMgr");
}  // namespace

UITaskMgr* UITaskMgr::getGameInstance() {
    return gInstance.get([] { return new UITaskMgr(); });
}

void UITaskMgr::initTask() {
    next_ = 0;
    stopped_ = false;
    if (tasks_.empty()) {
        tasks_ = {UITaskDailyBonus::getInstance(),   UITaskRateUs::getInstance(),
                  UITaskCheckUpdate::getInstance(),  UITaskCheckUpdateReward::getInstance(),
                  UITaskPromotionBuy::getInstance(), UITaskFinishInterPlay::getInstance()};
    }
}

// Rewinds like initTask but does not build the list.
void UITaskMgr::resetParaInfo() {
    next_ = 0;
    stopped_ = false;
}

void UITaskMgr::ShowTaskUI() {
    while (next_ < tasks_.size()) {
        if (stopped_) {
            return;
        }
        // The index moves on before the task is shown, because a task may end inside its own
        // ShowTaskUI and re-enter here; otherwise it would be picked again.
        UITaskBase* task = tasks_[next_++];
        if (task->bShowPopTaskUI()) {
            task->ShowTaskUI();
            return;
        }
    }
    // Setting stopped_ before posting keeps a listener that calls ShowTaskUI from posting twice.
    // It also turns bFinished() false again, so that is true only between taking the last task and
    // this point.
    if (!stopped_) {
        stopped_ = true;
        engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_ALLTASKEND_CHANGE);
    }
}
