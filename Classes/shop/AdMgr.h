#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "eventEx.h"

namespace engine {
class Node;
}

// The game's ad manager over the ads façade QXAD. Its state is static; its one instance only carries
// the one-shot timers that start a show.
//
// Full-screen ads: a show sets the paused-by-app flag, puts the loading overlay (AdLoading) up and
// starts the ad 0.6 s later; the host's close, or a tap on the overlay after 1.6 s, takes the overlay
// down and fires DidClose. A tap on a rewarded video's overlay completes the flow as a watched video
// would: DidReward, then DidClose.
//
// Slots: the big banner and the native ad are placed by the host over a placeholder node; each is "up"
// from its show until a hide with remove, may be paused and resumed by token meanwhile, and ignores a
// second show while up. The consent answer is stored under "ad_gdpr" and never asked again.
//
// The Java side's ad results reach the host callbacks on the engine thread through the messenger, in
// the order Java reported them; each fires one of the six events with the kind of ad and the two texts
// Java passed, unchanged. Engine thread only.
class AdMgr : public engine::Ref {
public:
    using AdEvent = eventEx<std::function<void(AdTypes, std::string, std::string)>>;

    static constexpr const char* kInterstitialPlacement = "fullscreen_0";
    static constexpr const char* kVideoPlacement = "rewardedvideo_0";
    static constexpr const char* kBigBannerPlacement = "bbanner_0";
    static constexpr const char* kNativePlacement = "native_0";
    // Seconds from a show behind the overlay to the ad.
    static constexpr float kShowDelay = 0.6f;
    // The style of a native ad, which the host reads and the game only passes on.
    static constexpr const char* kNativeStyle =
        "{\"color\":{\"bg\":16777215,\"title\":0,\"content\":9145227,\"cta\":0,\"cta_bg\":15264494,"
        "\"margin\":12632256},"
        "\"font\":{\"title\":11,\"content\":9,\"cta\":15},"
        "\"layout\":{\"cta\":1,\"sx\":5,\"sy\":5,\"margin\":2,\"header\":0.16,\"middle\":0.68,\"tails\":0.16,"
        "\"model\":0}}";

    static AdEvent sEventAdDidLoad;
    static AdEvent sEventAdDidShow;
    static AdEvent sEventAdDidClick;
    static AdEvent sEventAdDidClose;
    static AdEvent sEventAdDidReward;
    static AdEvent sEventAdDidFinish;

    // The tokens the timers show with (the newest call's), the placement of the placement-tested show
    // and the network mask of the platform-restricted one.
    static std::string sInterstitialToken;
    static std::string sInterstitialPlacement;
    static unsigned uPlatforms;
    static std::string sVideoToken;
    // The current rewarded video has earned its reward: set from its reward to its close.
    static bool bWatchedVideo;

    static bool bHaveBigBanner;
    static std::string sBBanerToken;
    static bool bHaveNative;
    static std::string sNativeToken;
    // The pending delayed slot start; empty when none.
    static std::function<void()> sShowBBNativeCallback;
    // Receives the consent answer; kept after use.
    static std::function<void(bool)> sConsentCallback;

    // Made on first use and kept for the process.
    static AdMgr* getInstance();

    // --- Full-screen ads -------------------------------------------------------------------------
    // The interstitial behind the overlay, 0.6 s later whatever the delay.
    static void showInterstitialOnly(const std::string& token, float delay);
    // An interstitial of those networks, without overlay, `delay` seconds later.
    static void showInterstitialOnly(const std::string& token, unsigned platforms, float delay);
    // The rewarded video behind the overlay, 0.6 s later; the caller has made sure one is ready.
    static void showRewardedVideo(const std::string& token);
    // As showRewardedVideo when a video is ready; otherwise reports the miss, asks for one and
    // returns false.
    static bool showRewardedVideoOnly(const std::string& token);
    // Whether a video is ready; when none is and `requestIfMissing`, asks the host for one.
    static bool hasRewardedVideoOnly(bool requestIfMissing);
    // 3, 2 or 1 for a ready ad of grade mask 1, 2 or 4 (asked in that order), 0 for none.
    static int getInterstitialType();
    static int getRewardVideoType();

    // The interstitial, now, if the chosen test finds one ready: counted as shown; else the miss is
    // reported and the placement requested. The overlay stays either way.
    static void showInterstitial(bool usePlatforms);

    // No flow calls these: the show of a placement behind the overlay without setting the flag
    // first, and the overlay by itself.
    static void showInterstitialHasDelay(const std::string& token, const std::string& placement);
    static void showInterstitial(const std::string& token, const std::string& placement);
    static void showAdLoading(bool show);

    // Timer bodies on the instance.
    void _showInterstitialOnly(float dt);
    void _showInterstitialOnlyPlatforms(float dt);
    void _showRewardedVideoOnly(float dt);
    void _delayInterstitial(float dt);
    void _showBBNativeOnly(float dt);

    // --- Big banner and native ad ----------------------------------------------------------------
    // The node's unscaled content at its world position, in frame-buffer pixels, y measured up from
    // the bottom of the frame to the node's top edge.
    static engine::Rect getBBannerRect(engine::Node* node);
    static void showBBanner(float x, float y, float width, float height, const std::string& token);
    static void hideBBanner(bool remove);
    // An empty token, or the slot's own.
    static void pauseBBanner(const std::string& token);
    static void resumeBBanner(const std::string& token);
    static void showNative(float x, float y, float width, float height, const char* style, const char* token);
    static void hideNative(bool remove);
    static void pauseNative(const std::string& token);
    static void resumeNative(const std::string& token);
    // Runs the callback once after `delay`, replacing a pending one; a hide with remove cancels it.
    static void showBBNativewithDelay(std::function<void()> callback, float delay);

    // --- Consent ---------------------------------------------------------------------------------
    // Only while unanswered ("ad_gdpr" -1) and the host asks for it.
    static bool needConsent();
    static void showConsent(std::function<void(bool)> callback);
    // Stores "ad_gdpr" (1 granted, 0 refused), then answers the receiver.
    static void onConsentDismissWithResult(bool granted);
    // After an update from an earlier version an unanswered consent counts as granted.
    static void onAppUpdate();

    // --- Splash (no flow calls these) ----------------------------------------------------------
    static bool hasSplashAd();
    static void showSplashAd();
    static bool isNeedWaitSplashAd();
    static void onSplashDidFinish();

    // --- Host callbacks --------------------------------------------------------------------------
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

private:
    AdMgr() = default;
};
