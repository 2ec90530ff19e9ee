/*
 * Records that the rating prompt has popped, then opens the rate dialog with the task as its
 * delegate, whose close call ends the task.
 */
#include "postgame/UITaskRateUs.h"

#include "app/GameDataService.h"
#include "engine/base/ProcessState.h"
#include "toolkit/UI_Creator.h"

namespace {
engine::ProcessInstance<UITaskRateUs> gInstance("UITaskRateUs");
}  // namespace

UITaskRateUs* UITaskRateUs::getInstance() {
    return gInstance.get([] { return new UITaskRateUs(); });
}

void UITaskRateUs::ShowTaskUI() {
    GameDataService::getGameInstance()->setRateUsTaskPop(true);
    showOnRunningScene(UI_Creator::createRateDialog(this));
}
