/*
 * Decides from the games played, the last tip's time and a flag in memory whether the special
 * offer is due in a game, and opens its dialog. ShowTaskUI raises toDayHasTip, which keeps
 * bShowPopTaskInGame false until the registered reset clears it.
 */
#include "postgame/UITaskSpecialBuy.h"

#include "app/GameDataService.h"
#include "engine/base/ProcessState.h"
#include "engine/math/Vec2.h"
#include "postgame/UI_SpecialBuyDialog.h"
#include "sdk/stats/Sta.h"
#include "toolkit/ZTUtilities.h"

bool UITaskSpecialBuy::toDayHasTip = false;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskSpecialBuy's flag", engine::ProcessState::Stage::Managers,
                              [] { UITaskSpecialBuy::toDayHasTip = false; });

engine::ProcessInstance<UITaskSpecialBuy> gInstance("UITaskSpecialBuy");

constexpr int kFromGames = 8;
}  // namespace

UITaskSpecialBuy* UITaskSpecialBuy::getInstance() {
    return gInstance.get([] { return new UITaskSpecialBuy(); });
}

bool UITaskSpecialBuy::bShowPopTaskInGame() {
    GameDataService* data = GameDataService::getGameInstance();
    const int played = data->getPlayTimes();
    if (played < kFromGames || toDayHasTip) {
        return false;
    }
    const double lastTip = data->getLastSpecialBuyTipTime();
    // Without an earlier tip time there is no day to compare, so the offer is due at once.
    if (lastTip == 0.0) {
        return true;
    }
    const double now = nimbo::Sta::getTimeSinceEpoch();
    // Exactly at the 8th game, with the first tip not yet done and the app loaded today, a tip
    // time from today does not hold the offer back.
    if (played == kFromGames && !data->getSpecialBuyTipDone() &&
        ZTUtilities::bSameDayWithUnixTimestamp(data->getLastLoadGameTime(), now)) {
        return true;
    }
    return !ZTUtilities::bSameDayWithUnixTimestamp(lastTip, now);
}

void UITaskSpecialBuy::ShowTaskUI() {
    GameDataService* data = GameDataService::getGameInstance();
    if (!data->getSpecialBuyTipDone()) {
        data->setSpecialBuyTipDone(true);
    }
    showOnRunningScene(UI_SpecialBuyDialog::create(engine::Vec2(), this));
    toDayHasTip = true;
}
