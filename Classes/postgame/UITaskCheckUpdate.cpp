/*
 * Compares the app's version with the remote ones to decide on the update prompt, then opens the
 * dialog with the task as its delegate. The check also settles whether the prompt is forced, so it
 * has to run before the show.
 */
#include "postgame/UITaskCheckUpdate.h"

#include "app/GameDataService.h"
#include "bridge/QXSpread.h"
#include "engine/base/ProcessState.h"
#include "engine/math/Vec2.h"
#include "remote/VoGameConfig.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

bool UITaskCheckUpdate::needCheckUpdate = true;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskCheckUpdate's flag", engine::ProcessState::Stage::Managers,
                              [] { UITaskCheckUpdate::needCheckUpdate = true; });
}  // namespace

namespace {

constexpr int kGamesBeforeCheck = 2;

}  // namespace

namespace {
engine::ProcessInstance<UITaskCheckUpdate> gInstance("UITaskCheckUpdate");
}  // namespace

UITaskCheckUpdate* UITaskCheckUpdate::getInstance() {
    return gInstance.get([] { return new UITaskCheckUpdate(); });
}

bool UITaskCheckUpdate::bShowPopTaskUI() {
    if (GameDataService::getGameInstance()->getPlayTimes() < kGamesBeforeCheck || !needCheckUpdate) {
        return false;
    }
    // Spent before the remaining tests, so an audited or up-to-date build is not checked again
    // either; a player with too few games leaves the flag set.
    needCheckUpdate = false;
    if (VoGameConfig::GetISAuditedVersion()) {
        return false;
    }
    const int app = ZTUtilities::ConvertVersionStringToNumber(QXSpread::getAppVersion());
    const int current = ZTUtilities::ConvertVersionStringToNumber(VoGameConfig::GetCurrentVersion());
    if (app >= current) {
        return false;
    }
    // With converted versions app 105 and current 120, a minimum of 110 forces the update and a
    // minimum of 100 does not.
    forced_ = app < ZTUtilities::ConvertVersionStringToNumber(VoGameConfig::GetForceUpdateMinVersion());
    return true;
}

void UITaskCheckUpdate::ShowTaskUI() {
    showOnRunningScene(UI_Creator::createUpdateTipDialog(forced_, engine::Vec2(), this));
}
