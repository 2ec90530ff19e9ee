#include "postgame/UITaskBase.h"

#include "postgame/UITaskMgr.h"

void UITaskBase::TaskUIEnd() {
    UITaskMgr::getGameInstance()->ShowTaskUI();
}
