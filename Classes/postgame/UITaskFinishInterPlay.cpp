/*
 * Gates and shows the end-of-game interstitial for the queue. The check publishes its verdict
 * through ZTUtilities, and the show then tries the ad network first and the cross-promotion ad
 * second. Each path must end the task exactly once: by the close listener, by the cross-promotion
 * branch, or by ShowTaskUI when nothing was shown.
 */
#include "postgame/UITaskFinishInterPlay.h"

#include "app/GameDataService.h"
#include "app/ResultRules.h"
#include "app/TestSwitches.h"
#include "bridge/QXAD.h"
#include "engine/base/ProcessState.h"
#include "eventExSubscription.h"
#include "hall/UI_ExitLayer.h"
#include "ingame/UI_PauseLayer.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "toolkit/ZTUtilities.h"

float UITaskFinishInterPlay::gameTimer = 0.0f;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UITaskFinishInterPlay's timer", engine::ProcessState::Stage::Managers,
                              [] { UITaskFinishInterPlay::gameTimer = 0.0f; });
}  // namespace

namespace {

// The remote display type under which the queue shows the interstitial.
constexpr int kShownByTheQueue = 2;
constexpr int kInterstitialTokenId = 16;

}  // namespace

namespace {
engine::ProcessInstance<UITaskFinishInterPlay> gInstance("UITaskFinishInterPlay");
}  // namespace

UITaskFinishInterPlay* UITaskFinishInterPlay::getInstance() {
    return gInstance.get([] { return new UITaskFinishInterPlay(); });
}

bool UITaskFinishInterPlay::bShowPopTaskUI() {
    if (VoGameConfig::GetFinishInterDisplayType() != kShownByTheQueue) {
        return false;
    }
    const int games = GameDataService::getGameInstance()->getPlayTimes();
    // The gate gets the finished games plus one, so 4 games pass 5; the token in ShowFinishInterAD
    // is built from the same sum.
    const bool allowed = ZTUtilities::canPlayInterAD(kInterstitialTokenId, games + 1, true);
    ZTUtilities::setShowInterAD(allowed);
    return allowed;
}

void UITaskFinishInterPlay::ShowTaskUI() {
    // Only a false answer ends the task here. After true, the end either comes with the ad's close
    // or has already been asked for, and a second one would move the queue on twice.
    if (!ShowFinishInterAD()) {
        TaskUIEnd();
    }
}

bool UITaskFinishInterPlay::ShowFinishInterAD() {
    if (ZTUtilities::IsTestMode(testswitch::kVideoTest) || UI_ExitLayer::instance ||
        UI_PauseLayer::instance) {
        return false;
    }
    GameDataService* data = GameDataService::getGameInstance();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    const std::string token = QXAD::getToken(kInterstitialTokenId, data->getPlayTimes() + 1);
    if (QXAD::hasInterstitialOnly()) {
        // Subscribed before the ad is shown, so that its close finds a listener; a subscription
        // still active from an earlier show is kept.
        if (!closeSubscription_.isActive()) {
            closeSubscription_ = eventExSubscription<AdMgr::AdEvent::Listener>(
                AdMgr::sEventAdDidClose,
                [this](AdTypes type, std::string a, std::string b) { OnInterstitialDidClose(type, a, b); });
        }
        AdMgr::showInterstitialOnly(token, 0.0f);
        resultrules::recordFinishInterstitial(*data, now);
        return true;
    }
    if (data->getOcbInterTodayLastTimes() >= 1 && OcbMgr::hasInterstitial()) {
        resultrules::recordCrossPromotionInterstitial(*data, now);
        // The callback is empty because nothing waits for this ad's close.
        OcbMgr::showInterstitial([] {});
        // The queue does not wait for the cross-promotion interstitial.
        TaskUIEnd();
        // True although the task has already ended: false would make ShowTaskUI end it again.
        return true;
    }
    return false;
}

bool UITaskFinishInterPlay::canPlayInterAD() {
    return ZTUtilities::canPlayGameOverInterAD(gameTimer, 0.0);
}

void UITaskFinishInterPlay::OnInterstitialDidClose(AdTypes, const std::string&, const std::string&) {
    // Dropped first, so the close of some later ad elsewhere does not end this task again.
    closeSubscription_.reset();
    TaskUIEnd();
}
