#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "bridge/BannerData.h"

// The game's entry to the ad layer of the Java side (class QXJni): banners, the big banner, native
// ads, interstitials, rewarded videos, the splash ad, consent and the cross-promotion interstitial.
// Results come back through the messenger to AdMgr, not here. Engine thread only.
class QXAD {
public:
    // Set before the app itself puts a full-screen activity in front, so that the next return to the
    // foreground is not taken for a pause by the player.
    static bool sIsPausedByApp;
    static int sCurrentLevel;
    static BannerData sBannerData;

    static void setIsPausedByApp(bool paused);
    static bool getIsPausedByApp();
    static void setCurrentLevel(int level);
    static int getCurrentLevel();
    // The statistics token of an ad event: {"id":id,"level":level}, or "" when either is -1 (a level
    // of -1 is first replaced by the next level to play); the one-argument form uses the current level.
    static std::string getToken(int id, int level);
    static std::string getToken(int id);

    // Banner memory: a show remembers the request, pause takes the banner off screen and keeps it,
    // resume shows the remembered request again, hide forgets it.
    static void showBanner(bool flag, const std::string& placement);
    static void showHBanner(bool flag, const std::string& placement);
    static void pauseBanner();
    static void hideBanner();
    static void resumeBanner();
    // The banner's height in design units.
    static float getBannerHeight();

    // The cross-promotion more-games list has entries with their icons, while the configuration's
    // more-games switch is on (the façade is not asked while it is off).
    static bool hasMoreApps();
    // Shows (at that position) or hides the floating promoted-app icon, while the configuration's
    // stickee switch is on; nothing otherwise.
    static void showStickee(bool show, int position);

    static bool hasAd(const std::string& placement);
    static bool hasAdWithGrades(const std::string& placement, unsigned grades);
    static bool hasAdWithPlatforms(const std::string& placement, unsigned platforms);
    static int getCacheCount(AdTypes type);
    static int getCacheCount(AdTypes type, unsigned grades);
    static void enablePlacementSubs(const std::string& placement);

    static bool needConsent();
    static void grantConsent();
    static void revokeConsent();
    static void showConsent();

    static void hideBBanner(bool flag);
    static void resumeBBanner(const std::string& placement);
    static void showBBanner(float x, float y, float width, float height, const std::string& placement);

    static void showRewardedVideoOnly(const std::string& placement);
    static bool hasRewardedVideoOnly();
    static bool hasInterstitialOnly();
    static void showInterstitialOnly(const std::string& placement);
    static void showInterstitialOnly(const std::string& placement, const std::string& second);
    // Leaves the paused-by-app flag alone.
    static void showInterstitialOnly(const std::string& placement, unsigned platforms);
    static void cacheInterstitial();

    static bool hasNativeAd();
    static void setNativeAdRect(float x, float y, float width, float height);
    static void showNativeAd(const std::string& placement, const std::string& second);
    static void hideNativeAd(bool flag);

    static bool hasSplashAd();
    static void showSplashAd();
    static bool isNeedWaitSplashAd();

    static void ocbShowInterstitial();
    // The start interstitial, unless the no-ads product is owned or the configuration's switch is
    // off; `onDone` runs once it is over (at once when none is shown).
    static void showStartInterstritial(const std::function<void()>& onDone);
};
