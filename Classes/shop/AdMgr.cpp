#include "shop/AdMgr.h"

#include "app/DirectStoreKeys.h"
#include "engine/platform/KeyValueStore.h"

AdMgr::AdEvent AdMgr::sEventAdDidLoad;
AdMgr::AdEvent AdMgr::sEventAdDidShow;
AdMgr::AdEvent AdMgr::sEventAdDidClick;
AdMgr::AdEvent AdMgr::sEventAdDidClose;
AdMgr::AdEvent AdMgr::sEventAdDidReward;
AdMgr::AdEvent AdMgr::sEventAdDidFinish;
bool AdMgr::bWatchedVideo = false;
std::function<void(bool)> AdMgr::sConsentCallback;

namespace {

void fire(AdMgr::AdEvent& event, AdTypes type, const char* first, const char* second) {
    event.onTrigger(type, std::string(first != nullptr ? first : ""),
                    std::string(second != nullptr ? second : ""));
}

}  // namespace

void AdMgr::onBannerDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::Banner, first, second);
}

void AdMgr::onBannerDidShow(const char* first, const char* second) {
    fire(sEventAdDidShow, AdTypes::Banner, first, second);
}

void AdMgr::onBannerDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::Banner, first, second);
}

void AdMgr::onBbannerDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::BigBanner, first, second);
}

void AdMgr::onBbannerDidShow(const char* first, const char* second) {
    fire(sEventAdDidShow, AdTypes::BigBanner, first, second);
}

void AdMgr::onBbannerDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::BigBanner, first, second);
}

void AdMgr::onNativeAdDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::NativeAd, first, second);
}

void AdMgr::onNativeDidShow(const char* first, const char* second) {
    fire(sEventAdDidShow, AdTypes::NativeAd, first, second);
}

void AdMgr::onNativeDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::NativeAd, first, second);
}

void AdMgr::onInterstitialDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidShow(const char* first, const char* second) {
    fire(sEventAdDidShow, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::Interstitial, first, second);
}

void AdMgr::onInterstitialDidClose(const char* first, const char* second) {
    fire(sEventAdDidClose, AdTypes::Interstitial, first, second);
}

void AdMgr::onRewardedVideoDidLoad(const char* first, const char* second) {
    fire(sEventAdDidLoad, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidShow(const char* first, const char* second) {
    fire(sEventAdDidShow, AdTypes::RewardedVideo, first, second);
    bWatchedVideo = false;
}

void AdMgr::onRewardedVideoDidReward(const char* first, const char* second) {
    bWatchedVideo = true;
    fire(sEventAdDidReward, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidClose(const char* first, const char* second) {
    // Listeners that pay the reward have recorded DidReward themselves: the flag is cleared first.
    bWatchedVideo = false;
    fire(sEventAdDidClose, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onRewardedVideoDidClick(const char* first, const char* second) {
    fire(sEventAdDidClick, AdTypes::RewardedVideo, first, second);
}

void AdMgr::onConsentDismissWithResult(bool granted) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setInt(directkeys::kAdConsent.text, granted ? 1 : 0);
    (void)store->flush();
    // A copy: the receiver may replace itself.
    auto receiver = sConsentCallback;
    if (receiver) {
        receiver(granted);
    }
}
