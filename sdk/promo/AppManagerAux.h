#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

class RespondItem;

// What the campaign manager holds beside its lock; a fresh process holds a default one.
struct AppManagerAuxState {
    using StickeeWillDisplay = std::function<void(const AppStickeeItem&)>;
    using StickeeWillClose = std::function<void()>;
    using AlertDataRespond = std::function<void()>;
    using MoreIsReady = std::function<void(unsigned long total, unsigned long ready)>;

    // The formats asked for before the launch.
    struct Pending {
        bool screen = false;
        bool stickee = false;
        bool alert = false;
        bool banner = false;
        bool native = false;
        bool more = false;
    };

    bool launched_ = false;
    bool s3ConfigFirst_ = false;
    Pending pending_;

    std::vector<AppScreenItem> screenItems_;
    bool screenReceived_ = false;
    AppScreenItem lastPresentedScreen_;

    std::vector<AppStickeeItem> stickeeItems_;
    bool stickeeReceived_ = false;
    std::set<std::uint32_t> stickeePresented_;
    float stickeeSwitchTime_ = 0.0f;
    bool stickeeAutoShow_ = false;
    StickeeWillDisplay stickeeWillDisplay_;
    StickeeWillClose stickeeWillClose_;

    std::vector<AppAlertItem> alertItems_;
    bool alertReceived_ = false;
    std::set<std::uint32_t> alertPresented_;
    AlertDataRespond alertDataRespond_;
    AppAlertItem lastPresentedAlert_;

    bool bannerStarted_ = false;
    bool bannerShowing_ = false;
    float bannerRefreshInterval_ = kBannerRefreshInterval;
    std::int64_t nextBannerSwitchTime_ = 0;
    size_t bannerCursor_ = 0;
    std::vector<AppBannerItem> bannerItems_;
    std::set<std::uint32_t> bannerPresented_;

    std::vector<AppNativeItem> nativeItems_;
    bool nativeReceived_ = false;
    std::set<std::uint32_t> nativePresented_;

    std::vector<AppMoreItem> moreItems_;
    MoreIsReady moreIsReady_;
};

// The campaign manager's worker: every format's list of promoted apps with its flags, the one-time
// init and the launch, each format's start request with its retry and its answer, the choice of the
// current item of each format, presentation and click bookkeeping, and the floating-icon and banner
// loops. `AppManager` is its face.
//
// The engine thread, Java threads and the SDK loop all reach it: one recursive mutex, shared with
// `AppManager`, guards its state, and the getters return copies. It is held across Java calls that
// never call back in (the store, the installed apps, the device facts, the image lookups), but never
// across a presenter, a stored callback, the downloaders' list and presentation calls (they call back
// when their queue runs empty), the store or download page, or the ad-server client.
class AppManagerAux : public Singleton<AppManagerAux>, private AppManagerAuxState {
public:
    // What is returned where no item is available: default records, without a package.
    static const AppScreenItem AppScreenItemNull;
    static const AppStickeeItem AppStickeeItemNull;
    static const AppAlertItem AppAlertItemNull;
    static const AppBannerItem AppBannerItemNull;
    static const AppNativeItem AppNativeItemNull;

    // The loops' timers.
    static constexpr const char* kStickeeLoop = "checkAndShowStickee";
    static constexpr const char* kBannerLoop = "checkAndShowBanner";

    static AppManagerAux* getInstance();
    // Puts the manager and its face back as a fresh process has them (test programs that run many
    // cases in one process).
    void reset();

    // The one-time init request, retried until it succeeds once on the device.
    void requestInit();
    // The start requests asked for so far go out; later ones go out at once.
    void launch();
    // Asks for the interstitials, unless the list held still comes from a valid cached answer.
    void startScreen();
    void requestScreenStart();
    void requestStickeeStart();
    void requestAlertStart();
    void requestBannerStart();
    void requestNativeStart();
    void requestMore();
    // Apps installed while the game was away leave the banner and interstitial lists.
    void onAppDidEnterForeground();

    bool checkAppScreenItemIsAvailable(const AppScreenItem& item) const;
    bool checkAppStickeeItemIsAvailable(const AppStickeeItem& item) const;
    bool checkAppAlertItemIsAvailable(const AppAlertItem& item) const;
    bool checkAppBannerItemIsAvailable(const AppBannerItem& item) const;
    bool checkAppNativeItemIsAvailable(const AppNativeItem& item) const;

    // A weighted random available interstitial (each call draws anew).
    AppScreenItem getCurrentAppScreenItem() const;
    // The first available popup, native item, floating icon or banner in list order.
    AppAlertItem getCurrentAppAlertItem() const;
    AppNativeItem getCurrentAppNativeItem() const;
    AppStickeeItem getCurrentAppStickeeItem() const;
    AppBannerItem getCurrentAppBannerItem() const;
    // The banner rotation's next item: each item not presented yet in list order, then round robin.
    AppBannerItem nextAppBannerItem();

    void setAppScreenIsPresented(const AppScreenItem& item);
    void setAppAlertIsPresented(const AppAlertItem& item, bool markShown);
    void setAppBannerIsPresented(const AppBannerItem& item);
    void setAppNativeIsPresented(const AppNativeItem& item);
    void setAppStickeeIsPresented(const AppStickeeItem& item);

    void setAppScreenIsClicked(const AppScreenItem& item);
    void setAppStickeeIsClicked(const AppStickeeItem& item);
    void setAppAlertIsClicked(const AppAlertItem& item);
    void setAppBannerIsClicked(const AppBannerItem& item);
    void setAppNativeIsClicked(const AppNativeItem& item);
    void setAppIsClicked(const AppMoreItem& item);

    bool hasMore(bool requireDownloaded) const;
    // The more-games list, fewest clicks first, then in server order; each entry's count is read once.
    std::vector<AppMoreItem> getSortedMoreItems() const;

    // The floating icon's loop ("checkAndShowStickee"): hands out the next icon while automatic
    // display is on, then waits the switch time, or polls every second while none is available.
    void checkAndShowStickee();
    // The banner's loop ("checkAndShowBanner"): moves the shown banner on once its refresh interval
    // has passed, or polls every second while none is available.
    void checkAndShowBanner();

private:
    friend class AppManager;

    AppManagerAux() = default;

    // A format's start: its request now once launched (the banner's also starts the banner), else at
    // the launch.
    void startOrWait(bool Pending::*pending, void (AppManagerAux::*request)(), bool startsBanner = false);
    void retryLater(const char* timer, void (AppManagerAux::*request)());
    void onInitAnswer(const RespondItem& respond);
    void onScreenAnswer(RespondItem& respond, bool fromCache);
    void onStickeeAnswer(RespondItem& respond);
    void onAlertAnswer(RespondItem& respond);
    void onBannerAnswer(RespondItem& respond);
    void onNativeAnswer(RespondItem& respond);
    void onMoreAnswer(RespondItem& respond);
    // Restores the click-lowered weights of "app_screens.json" onto the held interstitial list.
    void restoreScreenWeights();

    mutable std::recursive_mutex mutex_;
};

}  // namespace nimbo
