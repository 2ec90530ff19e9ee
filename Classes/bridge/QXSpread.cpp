/*
 * Offers rating, promotion, local notifications and rewards, mostly as direct calls to Java. Two
 * paths stay on the native side: the more-games view, and the interstitial choice, which combines
 * the no-ads state, a configured rate and a random draw. Notifications are identified by an
 * integer id that callers share, so ids have to be chosen with the other users in mind.
 */
#include "bridge/QXSpread.h"

#include <cstdlib>

#include "bridge/JavaBoundary.h"
#include "bridge/QXIAP.h"
#include "sdk/config/AppConfig.h"
#include "sdk/promo/OrvaneGameShow.h"

void QXSpread::showMoreApp() {
    OrvaneGameShow::showMore("");
}

std::string QXSpread::getAppPackage() {
    return getAppPackageJNI();
}

std::string QXSpread::getAppVersion() {
    return getAppVersionJNI();
}

void QXSpread::gotoRateApp() {
    gotoRateAppJNI();
}

void QXSpread::showPrivacyPolicy() {
    showPrivacyPolicyJNI();
}

void QXSpread::addToScreen() {
    addToScreenJNI();
}

void QXSpread::open9923wUrl() {
    open9923wUrlJNI();
}

bool QXSpread::shouldShowReward() {
    return shouldShowRewardJNI();
}

void QXSpread::showAmpwellAlert() {
    showAmpwellAlertJNI();
}

bool QXSpread::isAmpwellOpen() {
    return isAmpwellOpenJNI();
}

// The no-ads test comes first, so owners cause neither a draw nor an ad request.
void QXSpread::loadChartBoost(bool /*ignored*/) {
    if (QXIAP::isIAPNoAD()) {
        return;
    }
    const float rate =
        AppConfig::getInstance()->getGameFunctionSettingFloat("APPCONFIG_S3_ORVANE_CB_RATE", 0.0f);
    // rand() scaled by 2^-31 into [0, 1).
    const float draw = static_cast<float>(static_cast<double>(std::rand()) / 2147483648.0);
    // The rate is the share of calls that try the cached interstitial first. With a rate of 0.6, a
    // draw of 0.5 qualifies and 0.7 goes to Java; with the default 0 no draw is below the rate, so
    // every call goes to Java. A qualifying draw with nothing cached also falls through to Java,
    // so the slot isn't lost.
    if (draw < rate && OrvaneGameShow::hasInterstitial()) {
        OrvaneGameShow::showInterstitial("");
        return;
    }
    loadChartBoostJNI();
}

void QXSpread::setLocalNotification(const std::string& text, long delaySeconds,
                                    const std::string& /*ignored*/, int id) {
    // Cancelling has to come first: in the reverse order the cancel would hit the notification
    // just set, since both use the same id. The delay must fit an int, at most 2147483647 seconds,
    // even where long is wider.
    cancelLocalNotificationJNI(id);
    setLocalNotificationJNI(text.c_str(), "", static_cast<int>(delaySeconds), id);
}

void QXSpread::cancelLocalNotification(int id) {
    cancelLocalNotificationJNI(id);
}

// Unlike setLocalNotification, this sends no cancel first; how an already pending notification
// with the same id is treated is left to Java. The same holds for setRepeatingNotification.
void QXSpread::setWeekNotification(const std::string& text, const std::string& /*ignored*/, int weekday,
                                   int hour, int minute, int id) {
    setWeekNotificationJNI(text.c_str(), "", weekday, hour, minute, id);
}

void QXSpread::setRepeatingNotification(const std::string& text, const std::string& /*ignored*/, long first,
                                        std::int64_t second, int id) {
    // Only the first time value is narrowed to int; the second keeps its 64 bits.
    setRepeatingNotificationJNI(text.c_str(), "", static_cast<int>(first), second, id);
}

// Ids 1, 2 and 3 are taken by the bonus notifications. Another notification set under one of them
// is cancelled here as well, so other features need different ids.
void QXSpread::cancelBonusNotification() {
    for (int id : {1, 2, 3}) {
        cancelLocalNotificationJNI(id);
    }
}

void QXSpread::scheduleBonusNotification(int /*kind*/) {}

void QXSpread::scheduleTamselNotification() {}

void QXSpread::cancelTamselNotification() {}

std::string QXSpread::getAlbumPath() {
    return getAlbumPathJNI();
}

bool QXSpread::isAppInstalled(const std::string& packageName) {
    return isAppInstalledJNI(packageName.c_str());
}

bool QXSpread::isReviewApiAvailable() {
    return false;
}

void QXSpread::loadRewardRequest(const std::string& text) {
    loadRewardRequestJNI(text.c_str());
}

void QXSpread::cancleRewardRequest() {
    cancleRewardRequestJNI();
}

void QXSpread::saveStartGameFlurryEvent() {}

void QXSpread::saveDrawEvent() {}

// The eight numbered reward views show nothing on this platform.
void QXSpread::showRewardDownloadView1() {}

void QXSpread::showRewardDownloadView2() {}

void QXSpread::showRewardDownloadView3() {}

void QXSpread::showRewardDownloadView4() {}

void QXSpread::showRewardDownloadView5() {}

void QXSpread::showRewardDownloadView6() {}

void QXSpread::showRewardDownloadView7() {}

void QXSpread::showRewardDownloadView8() {}

// None of the five texts is used: the Java call takes no argument, so the page to open is chosen
// there.
void QXSpread::openUrl(const std::string&, const std::string&, const std::string&, const std::string&,
                       const std::string&) {
    openRewardUrlJNI();
}
