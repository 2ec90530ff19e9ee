#pragma once

#include <functional>
#include <string>

#include "engine/math/Rect.h"

// Device and app facts, safe areas, store page, URLs, system dialogs, vibration, status bar,
// clipboard, the A/B test code and notification permission, from the Java side (classes QXJni,
// UnityGame, UnitySystem and ABTest); and three receivers of Java results that reach it through the
// messenger. Engine thread only.
class QXPlugin {
public:
    // One-shot: emptied before it is called, so a receiver may install the next one.
    static std::function<void(bool)> sQueryNotificatonSettingCallback;
    // Kept after each call; its owner empties it.
    static std::function<void(const std::string& key, const std::string& value)> sDataDidUpdateCallback;
    static std::function<void(bool)> sRemoteConfigCallback;

    static void onQueryNotificatonSetting(bool enabled);
    static void onDataDidUpdate(const std::string& key, const std::string& value);
    static void onRemoteConfig(bool ok);
    static void queryNotificationSetting(std::function<void(bool)> onAnswer);
    static void doNotificationAuthorization();

    // The screen has a cut-out: the safe area is narrower or lower than the window.
    static bool isIphoneX();
    // In design units, or with inPixels in pixels of the view.
    static engine::Rect getSafetyArea(bool inPixels);
    static float getSafeAreaBottom(bool inDesignUnits);
    static float getDownsampling();
    static bool isIpad();
    static std::string getAppName();
    static std::string getDeviceModel();
    static std::string getSystemVersion();
    // Asked from Java until it answers a non-empty name, then kept for the process.
    static std::string getAppStoreName();
    static bool isAmazon();
    static int getAppVersionCode();
    static bool isAppPausedByUser();
    static bool isAppInstalled(const std::string& packageName);
    static void openURL(const std::string& url);
    static void openAppSettings();
    // A null package opens the app's own page.
    static void gotoAppStore(const char* packageName);
    static void showMessageDialog(const std::string& title, const std::string& message,
                                  const std::string& button);
    static void toast(const std::string& text);
    static void onBackPressed();
    static void sendGameState(const std::string& state);
    static bool shouldAuthorizeTracking();
    static void requestTracking();
    static bool isHapticsOn();
    // The duration is not passed on; below 1 nothing happens.
    static void vibrate(int milliseconds);
    static void vibrate(int first, int second);
    static void vibrateLight();
    static void vibrateMedium();
    static void vibrateHeavy();
    static void vibrateRigid();
    static void vibrate1519();
    static void vibrate1520();
    static void vibrate1521();
    static void vibrateLong();
    static float getBrightness();
    static double getStatusBarHeight();
    static bool copyTextToClipboard(const std::string& text);
    static void setStatusBarMode(bool mode);

    static int getABCode();
    static bool isABTest();
    static bool isABUndefinded();
    static int getABVersionCode();
    static void updateABCode(int code, int versionCode);
    // Keeps the A/B code for the same app version, resets it for a new one; returns the code.
    static int getAndSetABCode();
    static std::string getGroup();
    static void ackGroup();

private:
    static std::string sAppStoreName;
    // Its reset with the process state.
    static const bool kProcessState;
};
