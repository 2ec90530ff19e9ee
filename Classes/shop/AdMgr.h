#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "eventEx.h"

// The game's ad manager over the ads façade QXAD. The Java side's ad results reach its handlers on
// the engine thread through the messenger, in the order Java reported them; each handler fires one of
// the six events with the kind of ad and the two texts Java passed, unchanged.
class AdMgr {
public:
    using AdEvent = eventEx<std::function<void(AdTypes, std::string, std::string)>>;

    static AdEvent sEventAdDidLoad;
    static AdEvent sEventAdDidShow;
    static AdEvent sEventAdDidClick;
    static AdEvent sEventAdDidClose;
    static AdEvent sEventAdDidReward;
    static AdEvent sEventAdDidFinish;

    // The current rewarded video has earned its reward: set from its reward to its close.
    static bool bWatchedVideo;
    // Receives the consent answer; kept after use.
    static std::function<void(bool)> sConsentCallback;

    static void onBannerDidLoad(const char* first, const char* second);
    static void onBannerDidShow(const char* first, const char* second);
    static void onBannerDidClick(const char* first, const char* second);
    static void onBbannerDidLoad(const char* first, const char* second);
    static void onBbannerDidShow(const char* first, const char* second);
    static void onBbannerDidClick(const char* first, const char* second);
    static void onNativeAdDidLoad(const char* first, const char* second);
    static void onNativeDidShow(const char* first, const char* second);
    static void onNativeDidClick(const char* first, const char* second);
    static void onInterstitialDidLoad(const char* first, const char* second);
    static void onInterstitialDidShow(const char* first, const char* second);
    static void onInterstitialDidClick(const char* first, const char* second);
    static void onInterstitialDidClose(const char* first, const char* second);
    static void onRewardedVideoDidLoad(const char* first, const char* second);
    static void onRewardedVideoDidShow(const char* first, const char* second);
    static void onRewardedVideoDidReward(const char* first, const char* second);
    static void onRewardedVideoDidClose(const char* first, const char* second);
    static void onRewardedVideoDidClick(const char* first, const char* second);

    // Stores "ad_gdpr" (1 granted, 0 refused) in the engine's store, then answers the receiver.
    static void onConsentDismissWithResult(bool granted);
};
