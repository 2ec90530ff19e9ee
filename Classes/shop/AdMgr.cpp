/*
 * Starts full-screen ads, keeps the big banner and native slots, stores the consent answer and
 * turns the host's ad results into events. A show leaves its token in a static and schedules a
 * timer on the single instance; when the timer fires, its body reads the static and calls QXAD.
 * Results come back through the on... callbacks, which update statistics and the overlay before
 * they fire an event. A tap on the loading overlay joins the same path, so listeners see one kind
 * of ending. For a rewarded video the order show, reward, close matters, because bWatchedVideo
 * carries the reward to the close.
 */
#include "shop/AdMgr.h"

#include <utility>

#include "analytics/TAData.h"
#include "app/DirectStoreKeys.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/scheduler/Scheduler.h"
#include "sdk/stats/OrvaneSta.h"
#include "services/StaMgr.h"
#include "shop/AdLoading.h"

AdMgr::AdEvent AdMgr::sEventAdDidLoad{"AdMgr::sEventAdDidLoad"};
AdMgr::AdEvent AdMgr::sEventAdDidShow{"AdMgr::sEventAdDidShow"};
AdMgr::AdEvent AdMgr::sEventAdDidClick{"AdMgr::sEventAdDidClick"};
AdMgr::AdEvent AdMgr::sEventAdDidClose{"AdMgr::sEventAdDidClose"};
AdMgr::AdEvent AdMgr::sEventAdDidReward{"AdMgr::sEventAdDidReward"};
AdMgr::AdEvent AdMgr::sEventAdDidFinish{"AdMgr::sEventAdDidFinish"};
std::string AdMgr::sInterstitialToken;
std::string AdMgr::sInterstitialPlacement;
unsigned AdMgr::uPlatforms = 0;
std::string AdMgr::sVideoToken;
bool AdMgr::bWatchedVideo = false;
bool AdMgr::bHaveBigBanner = false;
std::string AdMgr::sBBanerToken;
bool AdMgr::bHaveNative = false;
std::string AdMgr::sNativeToken;
std::function<void()> AdMgr::sShowBBNativeCallback;
std::function<void(bool)> AdMgr::sConsentCallback;

namespace {

// Puts the tokens, flags, mask and callbacks back to the values they are defined with above. A new
// static of this kind needs its own line here.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("AdMgr's state", engine::ProcessState::Stage::Managers, [] {
        AdMgr::sInterstitialToken.clear();
        AdMgr::sInterstitialPlacement.clear();
        AdMgr::uPlatforms = 0;
        AdMgr::sVideoToken.clear();
        AdMgr::bWatchedVideo = false;
        AdMgr::bHaveBigBanner = false;
        AdMgr::sBBanerToken.clear();
        AdMgr::bHaveNative = false;
        AdMgr::sNativeToken.clear();
        AdMgr::sShowBBNativeCallback = nullptr;
        AdMgr::sConsentCallback = nullptr;
    });

using StaKind = nimbo::OrvaneSta::AdType;

constexpr const char* kConsentKey = directkeys::kAdConsent.text;
// Also the default for a missing key, so a consent that was never stored and a stored -1 read the
// same.
constexpr int kConsentUnanswered = -1;

// Building a std::string from a null pointer is undefined, so a null text from the host reaches
// the listeners as an empty one.
void fire(AdMgr::AdEvent& event, AdTypes type, const char* first, const char* second) {
    event.onTrigger(type, std::string(first != nullptr ? first : ""),
                    std::string(second != nullptr ? second : ""));
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Schedules a timer body of the instance once, replacing a pending one of the same name.
void scheduleOnce(void (AdMgr::*body)(float), float delay, const char* key) {
    AdMgr* target = AdMgr::getInstance();
    // The timer carries only the member pointer; what to show is read from the statics when it
    // fires. A second show of the same kind within the delay therefore replaces both the timer and
    // the token, and one ad follows.
    scheduler()->scheduleOnce([target, body](float dt) { (target->*body)(dt); }, target, delay, key);
}

// 3, 2 or 1 for the first of the grade masks 1, 2 and 4 the placement has an ad ready for; 0 for none.
int readyLevel(const char* placement) {
    // Level and mask run in opposite directions. With an ad ready only for mask 4, the misses on 1
    // and 2 lower the level from 3 to 1, and 1 is returned.
    int level = 3;
    for (unsigned grades : {1u, 2u, 4u}) {
        if (QXAD::hasAdWithGrades(placement, grades)) {
            return level;
        }
        --level;
    }
    return 0;
}

void reportMiss(const std::string& token, StaKind kind) {
    nimbo::OrvaneSta::getInstance()->onAdPresent(token, kind, false, nullptr);
}

// Raises the stored count first and then sends the new total, not an increment: after a fourth ad
// becomes a fifth, 5 is set. It runs when the ad is requested from QXAD, so onInterstitialDidShow
// must not count again.
void countInterstitialShown() {
    GameDataService* data = GameDataService::getGameInstance();
    data->addWatchInterVideos();
    TAData::getInstance()->user.setGroup.total_fs_ad_time.setValue(data->getWatchInterVideos());
}

// The overlay on the running scene (a new one, or the live one) with this callback and texts.
void setUpOverlay(AdLoading::Callback callback, const std::string& token) {
    AdLoading* overlay = AdLoading::instance;
    if (overlay == nullptr) {
        overlay = AdLoading::create();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->addChild(overlay, AdLoading::kZOrder);
        }
    }
    // A live overlay takes the newest show's callback and token, even across kinds: a video
    // requested while an interstitial's overlay is up makes a tap complete a video.
    overlay->setCallback(std::move(callback), token, "");
}

// Does nothing when no overlay is up, so a close from the host may follow a tap that has already
// removed it.
void removeOverlay() {
    if (AdLoading::instance != nullptr) {
        AdLoading::instance->removeFromParent();
    }
}

// The texts are the callback's own arguments, not members of the overlay, so they outlive its
// removal.
void interstitialOverlayClosed(const std::string& first, const std::string& second) {
    removeOverlay();
    AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, first, second);
}

// Repeats the steps of a reward and a close from the host. The flag has to be set before
// onRewardedVideoDidClose, which reads it to count the video and then clears it, removes the
// overlay and fires DidClose.
void videoOverlayClosed(const std::string& first, const std::string& second) {
    StaMgr::onAdCompleted(StaKind::RewardedVideo);
    AdMgr::bWatchedVideo = true;
    AdMgr::sEventAdDidReward.onTrigger(AdTypes::RewardedVideo, first, second);
    AdMgr::onRewardedVideoDidClose(first.c_str(), second.c_str());
}

// A pause or resume reaches a slot that is up, with an empty token or the slot's own.
bool addressesSlot(bool up, const std::string& slotToken, const std::string& token) {
    // For a slot up with token "a", both "" and "a" reach it and "b" does not; a slot that is down
    // is never reached.
    return up && (token.empty() || token == slotToken);
}

// Hides a slot that is up; with remove it is up no more, and a delayed start still pending finds
// nothing to run.
void hideSlot(bool& up, bool remove, void (*hide)(bool)) {
    // A hide of a slot that is not up ends here, before the pending start is touched, so that
    // start still runs.
    if (!up) {
        return;
    }
    hide(remove);
    if (remove) {
        up = false;
        // Both slots share this one callback, so removing either of them also drops a start that
        // was meant for the other.
        AdMgr::sShowBBNativeCallback = nullptr;
    }
}

int storedConsent() {
    return engine::KeyValueStore::getInstance()->getInt(kConsentKey, kConsentUnanswered);
}

// Flushes at once instead of leaving the answer to a later write. The result is dropped, so
// callers do not learn of a failed one.
void storeConsent(int answer) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setInt(kConsentKey, answer);
    (void)store->flush();
}

}  // namespace

namespace {
engine::ProcessInstance<AdMgr> gInstance("AdMgr");
}  // namespace

AdMgr* AdMgr::getInstance() {
    // Lives for the process: it carries the timers.
    return gInstance.get([] { return new AdMgr(); });
}

// --- Full-screen ads -------------------------------------------------------------------------------

void AdMgr::showInterstitialOnly(const std::string& token, float /*delay*/) {
    // Set even when no ad follows: the next return to the foreground is not a pause by the player.
    QXAD::setIsPausedByApp(true);
    setUpOverlay(&interstitialOverlayClosed, token);
    sInterstitialToken = token;
    // Whether an ad is ready is tested only when the timer fires. After a miss at 0.6 s the
    // overlay stays, and a tap from 1.6 s on fires DidClose, so a caller waiting for that event
    // can go on.
    scheduleOnce(&AdMgr::_showInterstitialOnly, kShowDelay, "_showInterstitialOnly");
}

void AdMgr::showInterstitialOnly(const std::string& token, unsigned platforms, float delay) {
    QXAD::setIsPausedByApp(true);
    sInterstitialToken = token;
    uPlatforms = platforms;
    // The key differs from the other overload's by one underscore, so neither timer replaces the
    // other, yet both read sInterstitialToken and the later call's token serves both. This show
    // puts up no overlay, so after a miss there is no tap to fire DidClose.
    scheduleOnce(&AdMgr::_showInterstitialOnlyPlatforms, delay, "__showInterstitialOnly");
}

void AdMgr::showRewardedVideo(const std::string& token) {
    QXAD::setIsPausedByApp(true);
    setUpOverlay(&videoOverlayClosed, token);
    sVideoToken = token;
    scheduleOnce(&AdMgr::_showRewardedVideoOnly, kShowDelay, "_showRewardedVideoOnly");
}

bool AdMgr::showRewardedVideoOnly(const std::string& token) {
    if (QXAD::hasRewardedVideoOnly()) {
        showRewardedVideo(token);
        return true;
    }
    // On this path no overlay, timer or paused-by-app flag has been set, so the caller has nothing
    // to undo after false.
    QXAD::enablePlacementSubs(kVideoPlacement);
    reportMiss(token, StaKind::RewardedVideo);
    return false;
}

// Unlike showRewardedVideoOnly it reports no miss, so asking does not affect the statistics. With
// requestIfMissing, each call that finds no video sends another request.
bool AdMgr::hasRewardedVideoOnly(bool requestIfMissing) {
    const bool ready = QXAD::hasRewardedVideoOnly();
    if (!ready && requestIfMissing) {
        QXAD::enablePlacementSubs(kVideoPlacement);
    }
    return ready;
}

int AdMgr::getInterstitialType() {
    return readyLevel(kInterstitialPlacement);
}

int AdMgr::getRewardVideoType() {
    return readyLevel(kVideoPlacement);
}

void AdMgr::showInterstitial(bool usePlatforms) {
    bool shown = false;
    if (usePlatforms) {
        // The test and the show use the same mask, read when the timer fires, so the newest
        // platform-restricted call decides it.
        if (QXAD::hasAdWithPlatforms(kInterstitialPlacement, uPlatforms)) {
            QXAD::showInterstitialOnly(sInterstitialToken, uPlatforms);
            shown = true;
        }
    } else if (QXAD::hasInterstitialOnly()) {
        QXAD::showInterstitialOnly(sInterstitialToken);
        shown = true;
    }
    if (shown) {
        countInterstitialShown();
        return;
    }
    reportMiss(sInterstitialToken, StaKind::Interstitial);
    // The request does not revive this show; it only gives a later one a chance to find an ad.
    QXAD::enablePlacementSubs(kInterstitialPlacement);
}

void AdMgr::showInterstitialHasDelay(const std::string& token, const std::string& placement) {
    setUpOverlay(&interstitialOverlayClosed, token);
    sInterstitialToken = token;
    sInterstitialPlacement = placement;
    // The paused-by-app flag is set by the showInterstitial overload that the timer body calls,
    // 0.6 s from here.
    scheduleOnce(&AdMgr::_delayInterstitial, kShowDelay, "_delayInterstitial");
}

// The placement serves only for the test; QXAD is given the token alone. A miss here is reported
// without requesting the placement.
void AdMgr::showInterstitial(const std::string& token, const std::string& placement) {
    QXAD::setIsPausedByApp(true);
    if (QXAD::hasAd(placement)) {
        QXAD::showInterstitialOnly(token);
        countInterstitialShown();
        return;
    }
    reportMiss(token, StaKind::Interstitial);
}

void AdMgr::showAdLoading(bool show) {
    if (!show) {
        removeOverlay();
        return;
    }
    // A live overlay keeps its callback and texts. A new one gets none, so a tap on it only
    // removes it and fires no event.
    if (AdLoading::instance != nullptr) {
        return;
    }
    AdLoading* overlay = AdLoading::create();
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(overlay, AdLoading::kZOrder);
    }
}

void AdMgr::_showInterstitialOnly(float /*dt*/) {
    showInterstitial(false);
}

void AdMgr::_showInterstitialOnlyPlatforms(float /*dt*/) {
    showInterstitial(true);
}

void AdMgr::_showRewardedVideoOnly(float /*dt*/) {
    // No readiness test here, unlike the interstitial timers: that check belongs before
    // showRewardedVideo.
    QXAD::showRewardedVideoOnly(sVideoToken);
}

void AdMgr::_delayInterstitial(float /*dt*/) {
    showInterstitial(sInterstitialToken, sInterstitialPlacement);
}

// --- Big banner and native ad --------------------------------------------------------------------

engine::Rect AdMgr::getBBannerRect(engine::Node* node) {
    if (node == nullptr) {
        return engine::Rect();
    }
    const engine::Size size = node->getContentSize();
    const engine::Node* parent = node->getParent();
    // A position is relative to the parent, so the parent converts it; without a parent it is used
    // as it stands.
    const engine::Vec2 at =
        parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    engine::Director* director = engine::Director::getInstance();
    const float windowHeight = director->getWinSize().height;
    engine::View* view = director->getView();
    const float downsampling = QXPlugin::getDownsampling();
    // The scales and the frame height are divided alike, so that frameHeight - top subtracts
    // values in the same pixels. Downsampling 2 halves the whole result: (200, 300, 400, 200)
    // becomes (100, 150, 200, 100).
    const float scaleX = (view != nullptr ? view->getScaleX() : 1.0f) / downsampling;
    const float scaleY = (view != nullptr ? view->getScaleY() : 1.0f) / downsampling;
    const engine::Size frame = view != nullptr ? view->getFrameSize() : director->getWinSize();
    const float frameHeight = frame.height / downsampling;
    // Screen coordinates have their origin at the top left, y downwards.
    const float left = at.x * scaleX;
    const float right = (at.x + size.width) * scaleX;
    const float top = (windowHeight - (at.y + size.height)) * scaleY;
    const float bottom = (windowHeight - at.y) * scaleY;
    return engine::Rect(left, frameHeight - top, right - left, bottom - top);
}

void AdMgr::showBBanner(float x, float y, float width, float height, const std::string& token) {
    // A second show changes neither the rectangle nor the token. This also holds after a hide
    // without remove, which leaves the slot up: resumeBBanner brings it back.
    if (bHaveBigBanner) {
        return;
    }
    bHaveBigBanner = true;
    sBBanerToken = token;
    QXAD::showBBanner(x, y, width, height, token);
}

void AdMgr::hideBBanner(bool remove) {
    hideSlot(bHaveBigBanner, remove, &QXAD::hideBBanner);
}

void AdMgr::pauseBBanner(const std::string& token) {
    if (addressesSlot(bHaveBigBanner, sBBanerToken, token)) {
        // Passing false keeps the slot up, so that a later resume still finds it.
        QXAD::hideBBanner(false);
    }
}

void AdMgr::resumeBBanner(const std::string& token) {
    if (addressesSlot(bHaveBigBanner, sBBanerToken, token)) {
        QXAD::resumeBBanner("");
    }
}

void AdMgr::showNative(float x, float y, float width, float height, const char* style, const char* token) {
    if (bHaveNative) {
        return;
    }
    bHaveNative = true;
    // A null token is stored as an empty one; pause and resume then reach this slot only with an
    // empty token.
    sNativeToken = token != nullptr ? token : "";
    // showNativeAd takes no rectangle, so it has to be set beforehand.
    QXAD::setNativeAdRect(x, y, width, height);
    QXAD::showNativeAd(style != nullptr ? style : "", sNativeToken);
}

void AdMgr::hideNative(bool remove) {
    hideSlot(bHaveNative, remove, &QXAD::hideNativeAd);
}

void AdMgr::pauseNative(const std::string& token) {
    if (addressesSlot(bHaveNative, sNativeToken, token)) {
        QXAD::hideNativeAd(false);
    }
}

void AdMgr::resumeNative(const std::string& token) {
    if (addressesSlot(bHaveNative, sNativeToken, token)) {
        // Uses the same call as showNative, with both texts empty and without setting the
        // rectangle again.
        QXAD::showNativeAd("", "");
    }
}

// The delay counts from the newest call: with a delay of 1 s, calls at 0 s and 0.5 s lead to one
// run, at 1.5 s, of the second callback.
void AdMgr::showBBNativewithDelay(std::function<void()> callback, float delay) {
    sShowBBNativeCallback = std::move(callback);
    AdMgr* target = getInstance();
    scheduler()->unschedule("_showBBNativeOnly", target);
    scheduleOnce(&AdMgr::_showBBNativeOnly, delay, "_showBBNativeOnly");
}

void AdMgr::_showBBNativeOnly(float /*dt*/) {
    // Taken out first: the callback may start the next delayed slot.
    std::function<void()> callback = std::move(sShowBBNativeCallback);
    // A moved-from std::function is valid but not sure to be empty, so it is emptied explicitly.
    sShowBBNativeCallback = nullptr;
    // Removing a slot empties the callback but leaves the timer running, so the timer can arrive
    // with nothing to call.
    if (callback) {
        callback();
    }
}

// --- Consent -------------------------------------------------------------------------------------

bool AdMgr::needConsent() {
    // A stored answer settles it without asking QXAD.
    return storedConsent() == kConsentUnanswered && QXAD::needConsent();
}

void AdMgr::showConsent(std::function<void(bool)> callback) {
    // Stored before the host is asked, so that the answer finds its receiver.
    sConsentCallback = std::move(callback);
    QXAD::showConsent();
}

void AdMgr::onConsentDismissWithResult(bool granted) {
    // Stored before the receiver runs, so needConsent is already false inside it; the answer is
    // kept even without a receiver.
    storeConsent(granted ? 1 : 0);
    // A copy: the receiver may replace itself.
    auto receiver = sConsentCallback;
    if (receiver) {
        receiver(granted);
    }
}

void AdMgr::onAppUpdate() {
    // A stored 0 or 1 is left alone, so a refusal survives the update.
    if (storedConsent() == kConsentUnanswered) {
        storeConsent(1);
    }
}

// --- Splash --------------------------------------------------------------------------------------

bool AdMgr::hasSplashAd() {
    return QXAD::hasSplashAd();
}

void AdMgr::showSplashAd() {
    QXAD::showSplashAd();
}

bool AdMgr::isNeedWaitSplashAd() {
    return QXAD::isNeedWaitSplashAd();
}

void AdMgr::onSplashDidFinish() {
    // The only place that fires DidFinish. There are no texts to pass on, so both are empty.
    sEventAdDidFinish.onTrigger(AdTypes::SplashAd, std::string(), std::string());
}

// --- Host callbacks ------------------------------------------------------------------------------

void AdMgr::onBannerDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::Banner, first, second);
}

void AdMgr::onBannerDidShow(const char* first, const char* second) {
    // As in the other DidShow callbacks, the statistics come before the event, so whatever a
    // listener starts is recorded after this ad.
    StaMgr::onAdShown(StaKind::Banner);
    fire(sEventAdDidShow, AdTypes::Banner, first, second);
}

void AdMgr::onBannerDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::Banner, first, second);
}

void AdMgr::onBbannerDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::BigBanner, first, second);
}

void AdMgr::onBbannerDidShow(const char* first, const char* second) {
    StaMgr::onAdShown(StaKind::BBanner);
    fire(sEventAdDidShow, AdTypes::BigBanner, first, second);
}

void AdMgr::onBbannerDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::BigBanner, first, second);
}

void AdMgr::onNativeAdDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::NativeAd, first, second);
}

void AdMgr::onNativeDidShow(const char* first, const char* second) {
    StaMgr::onAdShown(StaKind::Native);
    fire(sEventAdDidShow, AdTypes::NativeAd, first, second);
}

void AdMgr::onNativeDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::NativeAd, first, second);
}

void AdMgr::onInterstitialDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidShow(const char* first, const char* second) {
    StaMgr::onAdShown(StaKind::Interstitial);
    fire(sEventAdDidShow, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidClick(const char* first, const char* second) {
    // Of the click callbacks, only this one also reports to StaMgr.
    StaMgr::onAdClick(StaKind::Interstitial);
    fire(sEventAdDidClick, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidClose(const char* first, const char* second) {
    // The overlay goes before the event: a listener that starts the next show would otherwise
    // reuse this overlay and lose it right afterwards.
    removeOverlay();
    fire(sEventAdDidClose, AdTypes::Interstitial, first, second);
}

void AdMgr::onRewardedVideoDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidShow(const char* first, const char* second) {
    StaMgr::onAdShown(StaKind::RewardedVideo);
    fire(sEventAdDidShow, AdTypes::RewardedVideo, first, second);
    // Clears what an earlier video left. The reward has to arrive after this, or the close will
    // treat the video as unwatched.
    bWatchedVideo = false;
}

void AdMgr::onRewardedVideoDidReward(const char* first, const char* second) {
    StaMgr::onAdCompleted(StaKind::RewardedVideo);
    // Set before the event, so listeners of DidReward already read it as true. The video is
    // counted at its close, so a repeated reward does not count it twice.
    bWatchedVideo = true;
    fire(sEventAdDidReward, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidClose(const char* first, const char* second) {
    // Read once at the start, because the flag is cleared before the event. A video closed without
    // a reward skips the count but still removes the overlay and fires DidClose.
    const bool watched = bWatchedVideo;
    StaMgr::onAdClosed(StaKind::RewardedVideo, watched);
    if (watched) {
        GameDataService* data = GameDataService::getGameInstance();
        data->addWatchRewardVideos();
        TAData::getInstance()->user.setGroup.total_rv_ad_time.setValue(data->getWatchRewardVideos());
    }
    removeOverlay();
    // Listeners that pay the reward have recorded DidReward themselves: the flag is cleared first.
    bWatchedVideo = false;
    fire(sEventAdDidClose, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::RewardedVideo, first, second);
}
