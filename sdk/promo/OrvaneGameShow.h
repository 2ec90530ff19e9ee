#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/Enumerations.h"
#include "sdk/promo/OrvaneGameShowDelegate.h"

namespace nimbo {
class NativeShower;
}

// The popup data handed to the Java side, which draws the popup itself.
struct OrvaneAlertData {
    std::uint32_t tag = 0;
    std::string package;
    std::string imageURL;
    std::string storeURL;
    std::string name;
    std::string description;
};

// The cross-promotion façade: what the game and the Java side ask of the promoted apps. It starts the
// campaign manager, forwards the app's life cycle, and turns the campaign manager's and the
// presenters' events into calls on one delegate. Each show operation stores its location first, and
// every event of that format reports the stored location. Work that fetches or drives a presenter
// for the floating icon, the banner and the caches runs later on the SDK loop, in posting order; the
// rest runs on the calling thread. Callable from any thread: the façade's own state is under one
// mutex, never held while the campaign manager, a presenter, the delegate or Java is called.
class OrvaneGameShow {
public:
    // A floating icon's position code, handed unchanged to the Java view; 100 keeps the last one.
    using StickeePosition = int;

    // The SDK's debug switch: the ad-server client prints its debug lines only while it is on.
    static std::atomic<bool> debugIsOpen;

    // Start and life cycle. A later start replaces the delegate (null is accepted: nobody hears).
    static void startWithDelegate(OrvaneGameShowDelegate* delegate);
    static void onAppDidEnterBackground();
    static void onAppDidEnterForeground();
    static bool isTimeAvailable();
    // Seconds since the epoch: the device clock corrected by the last server time.
    static double getServerTime();
    static std::string getDeviceId();
    static std::string getCountryCode();

    // Interstitial and start interstitial.
    static bool hasInterstitial();
    static void cacheInterstitial();
    static void showInterstitial(const std::string& location);
    // Tells the delegate when there is no interstitial to show.
    static void willShowInterstitlal();
    static bool isInterstitialCheckEnable();
    static nimbo::DownloadMode getInterstitialDownloadMode();
    static bool isInterstitialEnable();
    // Off: no interstitial is offered and start interstitials complete at once; a shown view stays.
    static void setInterstitialEnable(bool enable);
    static void showInterstitialAsS3ConfigFirst();
    // True on the very first start (SDK store "StartInterstitialFirstStart", default true), or once a
    // start interstitial was shown in a run whose show mode allows one showing.
    static bool isStartInterstitialShowed();
    static void enableStartInterstitialFirstStart();
    // `finished` runs once the start interstitial is over or was not shown; a request while another
    // is pending never completes.
    static void showStartInterstitial(const std::function<void()>& finished, const std::string& location);

    // Floating icon, with a pause that remembers whether the rotation is to run again.
    static void cacheStickee();
    static void showStickee(StickeePosition position, const std::string& location);
    static void hideStickee();
    static bool getStickeeIsShowing();
    static void pauseStickee();
    static void resumeStickee();

    // Popup, drawn by the Java side from the data handed out here.
    static void cacheAlert();
    static bool hasAlert();
    static OrvaneAlertData getOrvaneAlertData();
    static void setAlertIsPresented(const std::string& location, bool counted);
    static void setAlertIsClicked();

    // Banner: started once per process.
    static bool hasBanner();
    static void cacheBanner();
    static void showBanner(const std::string& location);
    static void hideBanner(bool destroy);
    static void setBannerPos(bool flag, int value);

    // Native item, laid out by the Java side.
    static void cacheNative();
    static bool hasNative();
    static nimbo::AppNativeItem getNativeItem();
    // A native presenter for the current native item, reporting with its token; null without an item
    // or on a platform without native presenters.
    static nimbo::NativeShower* buildNative(const std::string& token);
    // What `buildNative` installs on its presenter: the token set, and callbacks that report the
    // presenter's token at the time of the event.
    static void setUpNative(nimbo::NativeShower* shower, const std::string& token);
    static void setNativeIsPresented(int tag, const std::string& package, const std::string& storeURL,
                                     const std::string& location);
    static void setNativeIsClicked(int tag, const std::string& package, const std::string& storeURL,
                                   const std::string& location);

    // More games: a request on every cache, callbacks installed once.
    static void cacheMore();
    static bool hasMore(bool withIcons);
    static void showMore(const std::string& location);
    // The more-games list, fewest clicks first.
    static std::vector<nimbo::AppMoreItem> getMore();
    // Counts the click and opens the entry's page, through the campaign manager; the delegate hears
    // nothing.
    static void onMoreItemDidClick(const nimbo::AppMoreItem& item);

    // Back to the state at load: no delegate, empty locations, interstitials on, no start
    // interstitial shown or pending, the floating icon unpaused at position 2, and the banner's and
    // more games' set-up not done. The presenters keep what was installed on them.
    static void reset();
};
