/*
 * Marks the special offer's tip as done, opens the offer dialog with the task itself as delegate,
 * so that the dialog's close call ends the task, and passes on the offer's remaining seconds.
 */
#include "postgame/UITaskPromotionBuy.h"

#include "app/GameDataService.h"
#include "app/OfferPeriod.h"
#include "engine/base/ProcessState.h"
#include "shopui/UI_PromotionBuyDialog.h"

namespace {
engine::ProcessInstance<UITaskPromotionBuy> gInstance("UITaskPromotionBuy");
}  // namespace

UITaskPromotionBuy* UITaskPromotionBuy::getInstance() {
    return gInstance.get([] { return new UITaskPromotionBuy(); });
}

double UITaskPromotionBuy::GetTaskLastTime() {
    return offerperiod::secondsLeft();
}

void UITaskPromotionBuy::ShowTaskUI() {
    GameDataService* data = GameDataService::getGameInstance();
    if (!data->getSpecialBuyTipDone()) {
        data->setSpecialBuyTipDone(true);
    }
    showOnRunningScene(UI_PromotionBuyDialog::create(engine::Vec2(), true, this));
}
