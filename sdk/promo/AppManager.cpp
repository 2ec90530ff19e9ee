#include "sdk/promo/AppManager.h"

#include <mutex>

#include "sdk/config/ConfigConstants.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/TimeManager.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/NativeShower.h"

namespace nimbo {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

AppManagerAux* aux() {
    return AppManagerAux::getInstance();
}

}  // namespace

AppManager* AppManager::getInstance() {
    // Never destroyed, as its worker.
    static AppManager* instance = new AppManager();
    return instance;
}

bool AppManager::opensStoreWithoutImage(StoreMode mode, const std::string& osName) {
    return static_cast<int>(mode) == 1 && osName == "ios";
}

AppScreenItem AppManager::getCurrentAppScreenItem() {
    return aux()->getCurrentAppScreenItem();
}

StartFullShowMode AppManager::getStartFullShowMode() {
    Lock lock(aux()->mutex_);
    return startFullShowMode_;
}

void AppManager::setStartFullShowMode(StartFullShowMode mode) {
    Lock lock(aux()->mutex_);
    startFullShowMode_ = mode;
}

bool AppManager::getIsCheckEnable() {
    Lock lock(aux()->mutex_);
    return checkEnable_;
}

void AppManager::setIsCheckEnable(bool enable) {
    Lock lock(aux()->mutex_);
    checkEnable_ = enable;
}

DownloadMode AppManager::getDownloadMode() {
    Lock lock(aux()->mutex_);
    return downloadMode_;
}

void AppManager::setDownloadMode(DownloadMode mode) {
    Lock lock(aux()->mutex_);
    downloadMode_ = mode;
}

AppAlertItem AppManager::getCurrentAppAlertItem() {
    return aux()->getCurrentAppAlertItem();
}

AppNativeItem AppManager::getCurrentAppNativeItem() {
    return aux()->getCurrentAppNativeItem();
}

AppAlertItem AppManager::getLastPresentedAppAlertItem() {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    return worker->alertReceived_ ? worker->lastPresentedAlert_ : AppManagerAux::AppAlertItemNull;
}

AppScreenItem AppManager::getLastPresentedAppScreenItem() {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    return worker->screenReceived_ ? worker->lastPresentedScreen_ : AppManagerAux::AppScreenItemNull;
}

std::vector<AppMoreItem> AppManager::getSortedMoreItems() {
    return aux()->getSortedMoreItems();
}

void AppManager::startInit() {
    if (UserDefaultManager::getInstance()->getBoolForKey("NimboInitFirstLoad", true)) {
        aux()->requestInit();
    } else {
        aux()->launch();
    }
}

void AppManager::startScreen() {
    aux()->startScreen();
    TimeManager::getInstance()->setRestartCallback("Screen", kScreenRestartInterval,
                                                   [] { AppManagerAux::getInstance()->startScreen(); });
}

void AppManager::startStickee() {
    const auto start = [] {
        aux()->startOrWait(&AppManagerAux::Pending::stickee, &AppManagerAux::requestStickeeStart);
    };
    start();
    TimeManager::getInstance()->setRestartCallback("Stickee", kStickeeRestartInterval, start);
}

void AppManager::startAlert() {
    const auto start = [] {
        aux()->startOrWait(&AppManagerAux::Pending::alert, &AppManagerAux::requestAlertStart);
    };
    start();
    TimeManager::getInstance()->setRestartCallback("Alert", kAlertRestartInterval, start);
}

void AppManager::startBanner() {
    const auto start = [] {
        aux()->startOrWait(&AppManagerAux::Pending::banner, &AppManagerAux::requestBannerStart, true);
    };
    start();
    TimeManager::getInstance()->setRestartCallback("Banner", kBannerRestartInterval, start);
}

void AppManager::startNative() {
    const auto start = [] {
        aux()->startOrWait(&AppManagerAux::Pending::native, &AppManagerAux::requestNativeStart);
    };
    start();
    TimeManager::getInstance()->setRestartCallback("Native", kNativeRestartInterval, start);
}

void AppManager::startMore() {
    aux()->startOrWait(&AppManagerAux::Pending::more, &AppManagerAux::requestMore);
}

void AppManager::onAppDidEnterForeground() {
    aux()->onAppDidEnterForeground();
}

void AppManager::onAppDidEnterBackground() {
    aux();
}

void AppManager::setAlertDataRespondCallback(const std::function<void()>& callback) {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    worker->alertDataRespond_ = callback;
}

void AppManager::setMoreIsReadyCallback(const std::function<void(unsigned long, unsigned long)>& callback) {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    worker->moreIsReady_ = callback;
}

void AppManager::setAppIsChecked(const AppScreenItem& /*item*/) {}

void AppManager::showScreenAsS3ConfigFirst() {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    worker->s3ConfigFirst_ = true;
}

void AppManager::preloadAppScreenItem() {
    const AppScreenItem item = getCurrentAppScreenItem();
    if (!item.getPackage().empty()) {
        DeviceInfoManager::getInstance()->preloadStoreURL(item.getPackage(), item.getStoreURL());
    }
}

bool AppManager::hasNative() {
    return !getCurrentAppNativeItem().getPackage().empty();
}

NativeShower* AppManager::buildNative() {
    const AppNativeItem item = getCurrentAppNativeItem();
    if (item.getPackage().empty()) {
        return nullptr;
    }
    NativeShower* shower = NativeShower::build();
    if (shower) {
        shower->setItem(item);
    }
    return shower;
}

void AppManager::setAppIsPresented(const AppScreenItem& item) {
    aux()->setAppScreenIsPresented(item);
}

void AppManager::setAppIsPresented(const AppAlertItem& item, bool markShown) {
    aux()->setAppAlertIsPresented(item, markShown);
}

void AppManager::setAppIsPresented(const AppBannerItem& item) {
    aux()->setAppBannerIsPresented(item);
}

void AppManager::setAppIsPresented(const AppNativeItem& item) {
    aux()->setAppNativeIsPresented(item);
}

void AppManager::setAppIsClicked(const AppScreenItem& item) {
    aux()->setAppScreenIsClicked(item);
}

void AppManager::setAppIsClicked(const AppStickeeItem& item) {
    aux()->setAppStickeeIsClicked(item);
}

void AppManager::setAppIsClicked(const AppAlertItem& item) {
    aux()->setAppAlertIsClicked(item);
}

void AppManager::setAppIsClicked(const AppBannerItem& item) {
    aux()->setAppBannerIsClicked(item);
}

void AppManager::setAppIsClicked(const AppNativeItem& item) {
    aux()->setAppNativeIsClicked(item);
}

void AppManager::setAppIsClicked(const AppMoreItem& item) {
    aux()->setAppIsClicked(item);
}

bool AppManager::hasMore(bool requireDownloaded) {
    return aux()->hasMore(requireDownloaded);
}

void AppManager::setMoreItemsIsPresented(const std::vector<AppMoreItem>& /*items*/) {}

void AppManager::startAutoShowStickeeApp() {
    AppManagerAux* worker = aux();
    {
        Lock lock(worker->mutex_);
        if (worker->stickeeAutoShow_) {
            return;
        }
        worker->stickeeAutoShow_ = true;
    }
    worker->checkAndShowStickee();
}

void AppManager::stopAutoShowStickeeApp() {
    AppManagerAux* worker = aux();
    AppManagerAux::StickeeWillClose willClose;
    {
        Lock lock(worker->mutex_);
        if (!worker->stickeeAutoShow_) {
            return;
        }
        worker->stickeeAutoShow_ = false;
        willClose = worker->stickeeWillClose_;
    }
    Schedule::getInstance()->unschedule(AppManagerAux::kStickeeLoop);
    if (willClose) {
        willClose();
    }
}

bool AppManager::getStickeeIsShowing() {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    return worker->stickeeAutoShow_;
}

void AppManager::setStickeeAppWillDisplayCallback(std::function<void(const AppStickeeItem&)> callback) {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    worker->stickeeWillDisplay_ = std::move(callback);
}

void AppManager::setStickeeAppWillCloseCallback(std::function<void()> callback) {
    AppManagerAux* worker = aux();
    Lock lock(worker->mutex_);
    worker->stickeeWillClose_ = std::move(callback);
}

void AppManager::showBanner() {
    AppManagerAux* worker = aux();
    {
        Lock lock(worker->mutex_);
        if (worker->bannerShowing_) {
            return;
        }
        worker->bannerShowing_ = true;
    }
    BannerShower::getInstance()->show();
    worker->checkAndShowBanner();
}

void AppManager::hideBanner(bool destroyAfter) {
    AppManagerAux* worker = aux();
    {
        Lock lock(worker->mutex_);
        if (!worker->bannerShowing_) {
            return;
        }
        worker->bannerShowing_ = false;
    }
    Schedule::getInstance()->unschedule(AppManagerAux::kBannerLoop);
    BannerShower::getInstance()->hide(destroyAfter);
}

void AppManager::setBannerPos(bool flag, int value) {
    BannerShower::getInstance()->setPos(flag, value);
}

bool AppManager::hasBanner() {
    return !aux()->getCurrentAppBannerItem().getPackage().empty();
}

}  // namespace nimbo
