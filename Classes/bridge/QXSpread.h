#pragma once

#include <cstdint>
#include <string>

// The maker's cross-promotion and retention services on the Java side (class QXJni): rating page,
// home-screen shortcut, local notifications, app version and package, privacy policy. The ignored
// text of the notification operations never reaches Java, which gets the empty text there. Engine
// thread only.
class QXSpread {
public:
    // The cross-promotion more-games view.
    static void showMoreApp();
    static std::string getAppPackage();
    static std::string getAppVersion();
    static void gotoRateApp();
    static void showPrivacyPolicy();
    static void addToScreen();
    static void open9923wUrl();
    static bool shouldShowReward();
    static void showAmpwellAlert();
    static bool isAmpwellOpen();
    // Unless the no-ads product is owned: the maker's own interstitial at the configured rate
    // ("APPCONFIG_S3_ORVANE_CB_RATE", default 0) when one is cached, else the Java side's. The
    // argument is not used.
    static void loadChartBoost(bool ignored);

    // Replaces a pending notification of the same id; the delay is passed as a 32-bit int.
    static void setLocalNotification(const std::string& text, long delaySeconds, const std::string& ignored,
                                     int id);
    static void cancelLocalNotification(int id);
    // Every week on that weekday (1 to 7 as the Java side's calendar counts) at hour:minute.
    static void setWeekNotification(const std::string& text, const std::string& ignored, int weekday,
                                    int hour, int minute, int id);
    static void setRepeatingNotification(const std::string& text, const std::string& ignored, long first,
                                         std::int64_t second, int id);
    static void cancelBonusNotification();
    static void scheduleBonusNotification(int kind);
    static void scheduleTamselNotification();
    static void cancelTamselNotification();

    static std::string getAlbumPath();
    static bool isAppInstalled(const std::string& packageName);
    static bool isReviewApiAvailable();
    static void loadRewardRequest(const std::string& text);
    static void cancleRewardRequest();
    static void saveStartGameFlurryEvent();
    static void saveDrawEvent();
    static void showRewardDownloadView1();
    static void showRewardDownloadView2();
    static void showRewardDownloadView3();
    static void showRewardDownloadView4();
    static void showRewardDownloadView5();
    static void showRewardDownloadView6();
    static void showRewardDownloadView7();
    static void showRewardDownloadView8();
    static void openUrl(const std::string& first, const std::string& second, const std::string& third,
                        const std::string& fourth, const std::string& fifth);
};
