/*
 * Compares the running version with the recorded one and opens the reward dialog when the running
 * one is newer. Showing the dialog records nothing here; the dialog's claim call ends the task.
 */
#include "postgame/UITaskCheckUpdateReward.h"

#include "app/GameDataService.h"
#include "bridge/QXSpread.h"
#include "engine/base/ProcessState.h"
#include "engine/math/Vec2.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kGamesBeforeReward = 2;
constexpr const char* kNoVersionYet = "0";

}  // namespace

namespace {
engine::ProcessInstance<UITaskCheckUpdateReward> gInstance("UITaskCheckUpdateReward");
}  // namespace

UITaskCheckUpdateReward* UITaskCheckUpdateReward::getInstance() {
    return gInstance.get([] { return new UITaskCheckUpdateReward(); });
}

std::string UITaskCheckUpdateReward::GetLastVersion() {
    GameDataService* data = GameDataService::getGameInstance();
    std::string last = data->GetLastVersion();
    if (last == kNoVersionYet) {
        last = QXSpread::getAppVersion();
        data->SetLastVersion(last);
    }
    return last;
}

bool UITaskCheckUpdateReward::bShowPopTaskUI() {
    // Comes before the game-count test because the call may record the version. Were it placed
    // after, a player who updates before the second game could have the new version recorded as
    // the first one and get no reward.
    const std::string last = GetLastVersion();
    if (GameDataService::getGameInstance()->getPlayTimes() < kGamesBeforeReward) {
        return false;
    }
    return ZTUtilities::ConvertVersionStringToNumber(QXSpread::getAppVersion()) >
           ZTUtilities::ConvertVersionStringToNumber(last);
}

void UITaskCheckUpdateReward::ShowTaskUI() {
    showOnRunningScene(UI_Creator::createUpdateReward(engine::Vec2(), this));
}
