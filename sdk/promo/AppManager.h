#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/Enumerations.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

class NativeShower;

// The campaign manager that the cross-promotion façade calls: it fetches each format's list of
// promoted apps from the ad server and keeps it fresh, hands the lists to the image downloaders,
// chooses what to show, books presentations and clicks, and runs the floating icon and the banner on
// their own. Its state lives in `AppManagerAux`, under that class's one mutex; every getter returns a
// copy. Callable from any thread.
class AppManager : public Singleton<AppManager> {
public:
    static AppManager* getInstance();
    virtual ~AppManager() = default;

    // The interstitial answer's store mode 1 on iOS opens the store without an image: such an item
    // needs no image to be shown and its list goes to no downloader.
    static bool opensStoreWithoutImage(StoreMode mode, const std::string& osName);

    virtual AppScreenItem getCurrentAppScreenItem();
    virtual StartFullShowMode getStartFullShowMode();
    virtual void setStartFullShowMode(StartFullShowMode mode);
    virtual bool getIsCheckEnable();
    virtual void setIsCheckEnable(bool enable);
    virtual DownloadMode getDownloadMode();
    virtual void setDownloadMode(DownloadMode mode);
    virtual AppAlertItem getCurrentAppAlertItem();
    virtual AppNativeItem getCurrentAppNativeItem();
    virtual AppAlertItem getLastPresentedAppAlertItem();
    virtual AppScreenItem getLastPresentedAppScreenItem();
    virtual std::vector<AppMoreItem> getSortedMoreItems();

    // The first call of the manager: the init request until it once succeeded on the device, then
    // the launch.
    void startInit();
    // Each format's list: asked for now once launched, else at the launch; asked again when the
    // device wakes after a longer sleep (more games: never).
    void startScreen();
    void startStickee();
    void startAlert();
    void startBanner();
    void startNative();
    void startMore();
    void onAppDidEnterForeground();
    void onAppDidEnterBackground();
    void setAlertDataRespondCallback(const std::function<void()>& callback);
    void setMoreIsReadyCallback(const std::function<void(unsigned long, unsigned long)>& callback);
    void setAppIsChecked(const AppScreenItem& item);
    // Every interstitial request of the process from now on asks for the configuration first.
    void showScreenAsS3ConfigFirst();

    void preloadAppScreenItem();
    bool hasNative();
    // A native presenter holding the current native item; null without one, or on a platform
    // without native presenters.
    NativeShower* buildNative();

    void setAppIsPresented(const AppScreenItem& item);
    void setAppIsPresented(const AppAlertItem& item, bool markShown);
    void setAppIsPresented(const AppBannerItem& item);
    void setAppIsPresented(const AppNativeItem& item);
    void setAppIsClicked(const AppScreenItem& item);
    void setAppIsClicked(const AppStickeeItem& item);
    void setAppIsClicked(const AppAlertItem& item);
    void setAppIsClicked(const AppBannerItem& item);
    void setAppIsClicked(const AppNativeItem& item);
    void setAppIsClicked(const AppMoreItem& item);
    bool hasMore(bool requireDownloaded);
    void setMoreItemsIsPresented(const std::vector<AppMoreItem>& items);

    // Automatic display of the floating icon, handed out through the will-display callback.
    void startAutoShowStickeeApp();
    void stopAutoShowStickeeApp();
    bool getStickeeIsShowing();
    void setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback);
    void setStickeeAppWillCloseCallback(std::function<void()> callback);
    // The banner, shown on its presenter and rotated while shown.
    void showBanner();
    void hideBanner(bool destroyAfter);
    void setBannerPos(bool flag, int value);
    bool hasBanner();

private:
    friend class AppManagerAux;

    AppManager() = default;

    StartFullShowMode startFullShowMode_ = kStartFullShowModeOnce;
    bool checkEnable_ = false;
    DownloadMode downloadMode_ = static_cast<DownloadMode>(0);
};

}  // namespace nimbo
