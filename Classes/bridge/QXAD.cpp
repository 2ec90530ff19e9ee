/*
 * Forwards the game's ad requests to the Java side and keeps the little state that Java is not
 * asked for: the last banner request, the current level and the paused-by-app flag. Banner shows
 * write the remembered request before calling Java, and pause, resume and hide then work from that
 * record. Calls that open a rewarded video or an interstitial mostly raise the flag first. The
 * no-ads purchase and the configuration switches are checked here, before the ad layer or the
 * cross-promotion façade is reached.
 */
#include "bridge/QXAD.h"

#include "bridge/JavaBoundary.h"
#include "bridge/QXIAP.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "sdk/config/AppConfig.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "sdk/stats/OrvaneSta.h"

bool QXAD::sIsPausedByApp = false;
// -1 stands for no level set; the one-argument getToken passes it on as it is.
int QXAD::sCurrentLevel = -1;
BannerData QXAD::sBannerData;

namespace {
// The variable exists for its initializer, which registers the reset during static initialization.
// The reset must restore the same values as the definitions above, so a new static member needs a
// line in both places.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("QXAD's state", engine::ProcessState::Stage::Managers, [] {
        QXAD::sIsPausedByApp = false;
        QXAD::sCurrentLevel = -1;
        QXAD::sBannerData = BannerData();
    });
}  // namespace

void QXAD::setIsPausedByApp(bool paused) {
    sIsPausedByApp = paused;
}

bool QXAD::getIsPausedByApp() {
    return sIsPausedByApp;
}

void QXAD::setCurrentLevel(int level) {
    sCurrentLevel = level;
}

int QXAD::getCurrentLevel() {
    return sCurrentLevel;
}

std::string QXAD::getToken(int id, int level) {
    return nimbo::OrvaneSta::getInstance()->getToken(id, level);
}

std::string QXAD::getToken(int id) {
    return getToken(id, sCurrentLevel);
}

// The fields are filled by position: visible, flag, hBanner, placement. Reordering BannerData
// would silently swap the booleans here and in showHBanner.
void QXAD::showBanner(bool flag, const std::string& placement) {
    sBannerData = BannerData{true, flag, false, placement};
    showBannerJNI(flag, placement.c_str());
}

void QXAD::showHBanner(bool flag, const std::string& placement) {
    sBannerData = BannerData{true, flag, true, placement};
    showHBannerJNI(flag, placement.c_str());
}

// The record keeps visible true, which is what lets resumeBanner bring the banner back. With no
// banner wanted, Java is not called.
void QXAD::pauseBanner() {
    if (sBannerData.visible) {
        hideBannerJNI();
    }
}

// Clearing visible is enough to forget the request, since resumeBanner checks it before reading
// the other fields. Java is told to hide even when no banner was remembered.
void QXAD::hideBanner() {
    sBannerData.visible = false;
    hideBannerJNI();
}

void QXAD::resumeBanner() {
    if (!sBannerData.visible) {
        return;
    }
    // The two banner kinds have separate Java calls, so the remembered kind picks the one to
    // repeat. The record is left untouched, and pause and resume can alternate any number of
    // times.
    if (sBannerData.hBanner) {
        showHBannerJNI(sBannerData.flag, sBannerData.placement.c_str());
    } else {
        showBannerJNI(sBannerData.flag, sBannerData.placement.c_str());
    }
}

float QXAD::getBannerHeight() {
    float pixels = getBannerHeightJNI();
    // The view exists from start-up on, before any caller; without one the height stays in pixels.
    engine::View* view = engine::Director::getInstance()->getView();
    // Dividing by the vertical scale turns pixels into design units: 150 pixels at a scale of 1.5
    // give 100.
    return view == nullptr ? pixels : pixels / view->getScaleY();
}

bool QXAD::hasAd(const std::string& placement) {
    return hasAdJNI(placement.c_str());
}

bool QXAD::hasAdWithGrades(const std::string& placement, unsigned grades) {
    return hasAdWithGradesJNI(placement.c_str(), grades);
}

bool QXAD::hasAdWithPlatforms(const std::string& placement, unsigned platforms) {
    return hasAdWithPlatformsJNI(placement.c_str(), platforms);
}

// The enum's bit value is what crosses to Java, so RewardedVideo is sent as 16.
int QXAD::getCacheCount(AdTypes type) {
    return getAdCacheCountJNI(static_cast<int>(type));
}

int QXAD::getCacheCount(AdTypes type, unsigned grades) {
    return getAdCacheCountWithGradesJNI(static_cast<int>(type), grades);
}

void QXAD::enablePlacementSubs(const std::string& placement) {
    enablePlacementSubsJNI(placement.c_str());
}

bool QXAD::needConsent() {
    return needConsentJNI();
}

void QXAD::grantConsent() {
    grantConsentJNI();
}

void QXAD::revokeConsent() {
    revokeConsentJNI();
}

void QXAD::showConsent() {
    showConsentJNI();
}

void QXAD::hideBBanner(bool flag) {
    hideBBannerJNI(flag);
}

void QXAD::resumeBBanner(const std::string& placement) {
    resumeBBannerJNI(placement.c_str());
}

// The placement comes last here but first in the Java call.
void QXAD::showBBanner(float x, float y, float width, float height, const std::string& placement) {
    showBBannerJNI(placement.c_str(), x, y, width, height);
}

// The flag goes up before the Java call, so it is already set when the ad's activity takes the
// foreground. Showing does not lower it again; that is left to setIsPausedByApp.
void QXAD::showRewardedVideoOnly(const std::string& placement) {
    setIsPausedByApp(true);
    showRewardedVideoOnlyJNI(placement.c_str());
}

bool QXAD::hasRewardedVideoOnly() {
    return hasRewardedVideoOnlyJNI();
}

bool QXAD::hasInterstitialOnly() {
    return hasInterstitialOnlyJNI();
}

void QXAD::showInterstitialOnly(const std::string& placement) {
    setIsPausedByApp(true);
    showInterstitialOnlyJNI(placement.c_str());
}

void QXAD::showInterstitialOnly(const std::string& placement, const std::string& second) {
    setIsPausedByApp(true);
    showInterstitialOnlyWithPlacementJNI(placement.c_str(), second.c_str());
}

// The type of the second argument selects this overload: an unsigned platform mask comes here, a
// text goes to the two-placement form.
void QXAD::showInterstitialOnly(const std::string& placement, unsigned platforms) {
    showInterstitialWithPlatformsJNI(placement.c_str(), platforms);
}

// Owners of the no-ads product get no interstitial loaded in advance.
void QXAD::cacheInterstitial() {
    if (!QXIAP::isIAPNoAD()) {
        cacheInterstitialJNI();
    }
}

bool QXAD::hasNativeAd() {
    return hasNativeAdJNI();
}

void QXAD::setNativeAdRect(float x, float y, float width, float height) {
    setNativeAdRectJNI(x, y, width, height);
}

void QXAD::showNativeAd(const std::string& placement, const std::string& second) {
    showNativeAdJNI(placement.c_str(), second.c_str());
}

void QXAD::hideNativeAd(bool flag) {
    hideNativeAdJNI(flag);
}

bool QXAD::hasSplashAd() {
    return hasSplashAdJNI();
}

void QXAD::showSplashAd() {
    showSplashAdJNI();
}

// Constant answer: a caller that asks is told not to wait for the splash ad.
bool QXAD::isNeedWaitSplashAd() {
    return false;
}

void QXAD::ocbShowInterstitial() {
    setIsPausedByApp(true);
    ocbShowInterstitialJNI("");
}

bool QXAD::hasMoreApps() {
    return AppConfig::getInstance()->getIsMoreGame() && OrvaneGameShow::hasMore(true);
}

// The switch guards both directions, so a hide request also does nothing while it is off.
void QXAD::showStickee(bool show, int position) {
    if (!AppConfig::getInstance()->getIsStickee()) {
        return;
    }
    if (show) {
        OrvaneGameShow::showStickee(position, "");
    } else {
        OrvaneGameShow::hideStickee();
    }
}

// An empty onDone is allowed on both paths; it is tested before each call because invoking an
// empty std::function throws.
void QXAD::showStartInterstritial(const std::function<void()>& onDone) {
    if (QXIAP::isIAPNoAD() || !AppConfig::getInstance()->getIsStartInterstitial()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // The callback is captured by copy, since the caller's function object may be gone by the time
    // the interstitial ends.
    OrvaneGameShow::showStartInterstitial(
        [onDone] {
            if (onDone) {
                onDone();
            }
        },
        "");
}
