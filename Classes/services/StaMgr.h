#pragma once

#include "sdk/stats/OrvaneSta.h"

// The milestones of the player's life sent to the attribution service, and for levels and open days
// also as named Firebase events: the app start, certain levels, certain numbers of open days, and on
// an install the social network's ads brought, shown banners and interstitials and completed
// rewarded videos. The event tokens are build settings and never appear in a log. Engine thread only.
class StaMgr {
public:
    using AdType = nimbo::OrvaneSta::AdType;

    static constexpr const char* kLastOpenDaysKey = "StaMgr_lastOpenDays";

    // The app-open token, then the open-day rule. Called once during start-up.
    static void applicationDidFinishLaunching();
    static void applicationDidEnterBackground() {}
    // The open-day rule.
    static void applicationWillEnterForeground();
    // Sends the milestone of the SDK's open-day count once, the first time the count reaches it.
    static void onEventAppOpen();
    // The milestone of an open-day count (2 to 10, 14); the consecutive days are not used.
    static void onEventLogin(int days, int consecutiveDays);
    // The milestone of a level number (3, 5, 10, 20, 30, 50), whenever it is reported.
    static void onEventLevelPassed(int level);
    static void onEventLevelEnd() {}

    // On a socially attributed install: a shown banner or interstitial, a completed rewarded video.
    static void onAdShown(AdType type);
    static void onAdCompleted(AdType type);
    static void onAdClick(AdType /*type*/) {}
    // A rewarded video closed; watched to the reward, it counts in the player data.
    static void onAdClosed(AdType type, bool rewarded);

    static int getLastOpenDays();
    static void setLastOpenDays(int days);
};
