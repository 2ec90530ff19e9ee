/*
 * Turns a tap into a rewarded video, an interstitial or a tip. play asks the reward rule which ad
 * may run, calls prepare, subscribes the screen's handlers and only then asks for the ad, so the
 * handlers are in place before the showing starts. The returned pick tells the caller which way it
 * went.
 */
#include "toolkit/AdPaidPlay.h"

#include "bridge/QXAD.h"
#include "engine/scene/Node.h"
#include "eventExSubscription.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// While the screen still keeps a listener under the name, the new handler is dropped and the
// earlier one stays.
void hold(engine::Node* screen, const char* name, AdMgr::AdEvent& event, const AdPaidPlay::Handler& handler) {
    if (!screen->keepsSubscription(name)) {
        // The listener captures the handler by value, because the caller's Listeners may be gone
        // when the event fires.
        screen->keepUntilExit(name,
                              eventExSubscription<AdMgr::AdEvent::Listener>(
                                  event, [handler](AdTypes kind, std::string placement, std::string extra) {
                                      handler(kind, placement, extra);
                                  }));
    }
}

}  // namespace

AdPaidPlay::Pick AdPaidPlay::play(ADRewardType rule, bool noInter, const std::string& videoToken,
                                  const std::string& interToken, const Listeners& listeners,
                                  const std::function<void(Pick)>& prepare) {
    bool playVideo = false;
    bool playInter = false;
    ZTUtilities::sholdPlayRewardAdType(rule, playVideo, playInter, noInter);
    // The video wins if the rule sets both flags.
    const Pick pick = playVideo ? Pick::Video : (playInter ? Pick::Interstitial : Pick::None);
    switch (pick) {
        case Pick::Video:
            prepare(pick);
            hold(listeners.screen, kRewardListener, AdMgr::sEventAdDidReward, listeners.onReward);
            hold(listeners.screen, kVideoCloseListener, AdMgr::sEventAdDidClose, listeners.onVideoClose);
            AdMgr::showRewardedVideo(videoToken);
            break;
        case Pick::Interstitial:
            prepare(pick);
            // Both close listeners hang on the same event; their separate names let one be added
            // while the other is still kept. No reward listener is added for an interstitial.
            hold(listeners.screen, kInterCloseListener, AdMgr::sEventAdDidClose, listeners.onInterClose);
            ZTUtilities::setInterVideoPlayTime();
            AdMgr::showInterstitialOnly(interToken, 0.0f);
            break;
        case Pick::None:
            nimbo::OrvaneSta::getInstance()->onAdPresent(videoToken, nimbo::OrvaneSta::RewardedVideo, false,
                                                         nullptr);
            QXAD::enablePlacementSubs(AdMgr::kVideoPlacement);
            prepare(pick);
            ZTUtilities::ShowTipDialog(0);
            break;
    }
    return pick;
}
