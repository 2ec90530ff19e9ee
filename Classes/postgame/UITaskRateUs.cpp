#include "postgame/UITaskRateUs.h"

#include "app/GameDataService.h"
#include "toolkit/UI_Creator.h"

UITaskRateUs* UITaskRateUs::getInstance() {
    static UITaskRateUs* instance = new UITaskRateUs();
    return instance;
}

void UITaskRateUs::ShowTaskUI() {
    GameDataService::getGameInstance()->setRateUsTaskPop(true);
    showOnRunningScene(UI_Creator::createRateDialog(this));
}
