#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "sdk/config/AppMoreItem.h"

// The cross-promotion façade: what the game and the Java side ask of the promoted apps. So far it
// answers for a campaign that is not there yet (no more-games list, no interstitial, no banner, no
// floating icon, a start interstitial that completes at once), counts and opens a tapped more-games
// entry, and keeps the debug switch and the device's facts.
class OrvaneGameShow {
public:
    // A floating icon's position code, handed unchanged to the Java view; 100 keeps the last one.
    using StickeePosition = int;

    // The SDK's debug switch: the ad-server client prints its debug lines only while it is on.
    static std::atomic<bool> debugIsOpen;

    static bool hasMore(bool requireImages);
    static void showMore(const std::string& location);
    // The more-games list, fewest clicks first; empty while no campaign is held.
    static std::vector<nimbo::AppMoreItem> getMore();
    // Fetches nothing while no campaign is held, so no refresh is reported.
    static void cacheMore();
    // Counts the click on the entry's package and opens its store page.
    static void onMoreItemDidClick(const nimbo::AppMoreItem& item);
    // Nothing to fetch while no campaign is held.
    static void cacheInterstitial();
    static void cacheBanner();
    static bool hasInterstitial();
    static void showInterstitial(const std::string& location);
    static void showStickee(StickeePosition position, const std::string& location);
    static void hideStickee();
    // True on the very first start (SDK store "StartInterstitialFirstStart", default true), or once the
    // start interstitial was shown in a run whose show mode allows one showing.
    static bool isStartInterstitialShowed();
    // `onFinished` runs once the start interstitial is over: at once here, and on the very first start
    // that only clears "StartInterstitialFirstStart".
    static void showStartInterstitial(const std::function<void()>& onFinished, const std::string& location);

    // The app went to the background or came back: the statistics façade, then the server time hear
    // of it (the campaign manager will come between them).
    static void onAppDidEnterBackground();
    static void onAppDidEnterForeground();

    // The SDK's device id and the device locale's country code (may be empty).
    static std::string getDeviceId();
    static std::string getCountryCode();
};
