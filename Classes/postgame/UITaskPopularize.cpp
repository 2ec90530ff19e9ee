/*
 * Holds the one shared promotion task, decides from saved play and time data whether the promotion
 * is due in a game, and opens its dialog on the running scene.
 */
#include "postgame/UITaskPopularize.h"

#include "app/GameDataService.h"
#include "bridge/QXPlugin.h"
#include "engine/base/ProcessState.h"
#include "sdk/stats/Sta.h"
#include "shopui/UI_PopularizeDialog.h"
#include "toolkit/ZTUtilities.h"

namespace {
engine::ProcessInstance<UITaskPopularize> gInstance("UITaskPopularize");

constexpr int kFromGames = 6;
}  // namespace

UITaskPopularize* UITaskPopularize::getInstance() {
    return gInstance.get([] { return new UITaskPopularize(); });
}

bool UITaskPopularize::bShowPopTaskInGame() {
    GameDataService* data = GameDataService::getGameInstance();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    if (data->getPlayTimes() < kFromGames ||
        ZTUtilities::bSameDayWithUnixTimestamp(data->getLastLoadGameTime(), now) ||
        QXPlugin::isAppInstalled(UI_PopularizeDialog::kPromotedPackage)) {
        return false;
    }
    // A stored time of 0 is taken as no earlier showing, so it is due without comparing days;
    // otherwise a showing today holds it back until the day changes.
    const double last = data->getLastPopularizeTime();
    return last == 0.0 || !ZTUtilities::bSameDayWithUnixTimestamp(last, now);
}

void UITaskPopularize::ShowTaskUI() {
    showOnRunningScene(UI_PopularizeDialog::create());
}
