#include "postgame/UITaskPromotionBuy.h"

#include "app/GameDataService.h"
#include "engine/base/ProcessState.h"
#include "sdk/stats/Sta.h"
#include "shopui/UI_PromotionBuyDialog.h"

namespace {
engine::ProcessInstance<UITaskPromotionBuy> gInstance("UITaskPromotionBuy");
}  // namespace

UITaskPromotionBuy* UITaskPromotionBuy::getInstance() {
    return gInstance.get([] { return new UITaskPromotionBuy(); });
}

double UITaskPromotionBuy::GetTaskLastTime() {
    GameDataService* data = GameDataService::getGameInstance();
    const double end = data->getSpecialBuyTipEndTime();
    if (end == 0.0 || data->getSpecialIsBuyDone()) {
        return 0.0;
    }
    const double left = end - nimbo::Sta::getTimeSinceEpoch();
    return left > 0.0 ? left : 0.0;
}

void UITaskPromotionBuy::ShowTaskUI() {
    GameDataService* data = GameDataService::getGameInstance();
    if (!data->getSpecialBuyTipDone()) {
        data->setSpecialBuyTipDone(true);
    }
    showOnRunningScene(UI_PromotionBuyDialog::create(engine::Vec2(), true, this));
}
