/*
 * Starts ad shows and store purchases on request and collects what the ad and shop events report
 * back as text lines. An ask returns a line saying what was started; the outcome comes through
 * event callbacks that append to one shared list, which heardLines hands over and empties. The ad
 * asks go through a step that makes sure a scene is running, putting the ask off to the next frame
 * when none is. Each public call touches the shared listener first, so the subscriptions exist
 * before the work that can fire them.
 */
#include "host/native/ShopHands.h"

#include <functional>
#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "eventExSubscription.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "toolkit/ZTUtilities.h"

namespace hands {

namespace {

// The statistics events of the free coins' video, of an interstitial in its place and of the
// interstitial after a game.
constexpr int kRewardVideoId = 8;
constexpr int kRewardInterstitialId = 19;
constexpr int kGameOverInterstitialId = 16;

const char* kindOf(AdTypes type) {
    switch (type) {
        case AdTypes::Banner:
            return "banner";
        case AdTypes::BigBanner:
            return "big banner";
        case AdTypes::Interstitial:
            return "interstitial";
        case AdTypes::RewardedVideo:
            return "rewarded video";
        case AdTypes::NativeAd:
            return "native ad";
        case AdTypes::SplashAd:
            return "splash";
    }
    return "ad";
}

// Holds the subscriptions and the lines they produce. The callbacks capture this, so the object
// must stay at one address for as long as the subscriptions live; lines grows until heardLines
// clears it.
struct Listener {
    std::vector<std::string> lines;
    std::vector<engine::Subscription> subscriptions;

    Listener() {
        using AdListener = std::function<void(AdTypes, std::string, std::string)>;
        const struct {
            AdMgr::AdEvent* event;
            const char* name;
        } events[] = {{&AdMgr::sEventAdDidShow, "shown"},
                      {&AdMgr::sEventAdDidReward, "rewarded"},
                      {&AdMgr::sEventAdDidClose, "closed"}};
        for (const auto& e : events) {
            // The callback outlives the loop, so it captures its own copy of the name; capturing e
            // by reference would dangle.
            const std::string name = e.name;
            subscriptions.push_back(eventExSubscription<AdListener>(
                *e.event, [this, name](AdTypes type, std::string first, std::string) {
                    // A RewardedVideo event from sEventAdDidClose with first set to "x" gives
                    // "heard: rewarded video closed (x)"; an empty first drops the brackets.
                    lines.push_back("heard: " + std::string(kindOf(type)) + " " + name +
                                    (first.empty() ? "" : " (" + first + ")"));
                }));
        }
        subscriptions.push_back(eventExSubscription<std::function<void(OVPurchase, const char*)>>(
            IapMgr::sEventPurchase, [this](OVPurchase purchase, const char* error) {
                // The application's own listener came first: the coins are credited already.
                const std::string coins =
                    ", coins " + std::to_string(GameDataService::getGameInstance()->getCurrentCoins());
                if (purchase.productId.empty()) {
                    // A store answer the game cannot read as a purchase (a success without its product
                    // id) is a failure to it: nothing is credited.
                    lines.push_back(
                        "heard: a purchase answered without its product id, refused: nothing "
                        "credited" +
                        coins);
                    return;
                }
                // Failure is decided by the pointer alone: a non-null error, even an empty string,
                // reads as failed.
                std::string line =
                    "heard: purchase of " + purchase.productId + (error ? " failed" : " succeeded") + coins;
                const std::string& paid = TAData::getInstance()->user.setGroup.last_pay_time.value().text();
                lines.push_back(line + (paid.empty() ? "" : ", last paid " + paid));
            }));
        subscriptions.push_back(
            eventExSubscription<std::function<void(bool)>>(IapMgr::sEventRequestPrice, [this](bool replaced) {
                lines.push_back(std::string("heard: prices ") + (replaced ? "replaced" : "kept"));
            }));
    }
};

// Created on the first call, which is what subscribes, and never deleted, so no subscription is
// undone during static destruction at exit.
Listener& listener() {
    static Listener* instance = new Listener();
    return *instance;
}

// Runs the ask on the running scene; before the start-up's first scene an empty one holds the ad's
// overlay, and the ask waits for the next frame, when that scene runs.
std::string onScene(const std::function<std::string()>& ask) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene() != nullptr) {
        return ask();
    }
    director->runWithScene(engine::Scene::create());
    // ask is copied into the task because the reference may be gone by the time it runs; its
    // answer then goes to lines instead of the return value.
    director->getScheduler()->performOnEngineThread([ask] { listener().lines.push_back(ask()); });
    return "an empty scene runs from the next frame; the ask waits for it";
}

int nextLevel() {
    return GameDataService::getGameInstance()->getPlayTimes() + 1;
}

std::string askReward() {
    // Made before the choice because two branches need it: the video that plays and the report
    // that no ad was ready.
    const std::string videoToken = QXAD::getToken(kRewardVideoId, nextLevel());
    bool playVideo = false;
    bool playInter = false;
    // Fills both flags; playVideo is tested first, so a video wins if both are set.
    ZTUtilities::sholdPlayRewardAdType(ADRewardType::VideoOrGoodInterstitial, playVideo, playInter,
                                       ZTUtilities::bInterVideoCountDown());
    if (playVideo) {
        AdMgr::showRewardedVideo(videoToken);
        return "reward: a rewarded video starts";
    }
    if (playInter) {
        ZTUtilities::setInterVideoPlayTime();
        AdMgr::showInterstitialOnly(QXAD::getToken(kRewardInterstitialId, nextLevel()), 0.0f);
        return "reward: an interstitial starts in the video's place";
    }
    nimbo::OrvaneSta::getInstance()->onAdPresent(videoToken, nimbo::OrvaneSta::RewardedVideo, false, nullptr);
    QXAD::enablePlacementSubs(AdMgr::kVideoPlacement);
    ZTUtilities::ShowTipDialog(0);
    return "reward: no ad ready, the no-video tip opens";
}

std::string askInterstitial() {
    if (!ZTUtilities::ShouldShowAD(ADType::Interstitial)) {
        return "interstitial: none for this player (no-ads owned, or too few games finished)";
    }
    if (!ZTUtilities::canPlayInterAD(kGameOverInterstitialId, nextLevel(), false)) {
        return "interstitial: none now (none ready, or too soon after the last one)";
    }
    AdMgr::showInterstitialOnly(QXAD::getToken(kGameOverInterstitialId, nextLevel()), 0.0f);
    GameDataService* data = GameDataService::getGameInstance();
    // Recorded past both gates, so a refused ask leaves the last time and level unchanged.
    data->setFinishADLatestLoadTime(nimbo::Sta::getTimeSinceEpoch());
    data->setShowInterLevel(data->getGameStartTimes());
    return "interstitial: starts";
}

}  // namespace

std::string ShopHands::playReward() {
    listener();
    return onScene(&askReward);
}

std::string ShopHands::playInterstitial() {
    listener();
    return onScene(&askInterstitial);
}

std::string ShopHands::buy(const std::string& productId) {
    listener();
    QXIAP::startPurchase(productId);
    return "buy: the store's purchase of " + productId + " starts";
}

std::string ShopHands::heardLines() {
    // Taken by reference so that clear() below empties the shared list; with a copy the same lines
    // would come back on the next call. Each line ends in a newline, the last one included.
    std::vector<std::string>& lines = listener().lines;
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    lines.clear();
    return out;
}

}  // namespace hands
