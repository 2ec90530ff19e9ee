#include "sdk/promo/AppManagerAux.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "sdk/config/AppConfig.h"
#include "sdk/config/RespondItemAlertStart.h"
#include "sdk/config/RespondItemBannerStart.h"
#include "sdk/config/RespondItemInit.h"
#include "sdk/config/RespondItemMore.h"
#include "sdk/config/RespondItemNativeStart.h"
#include "sdk/config/RespondItemScreenStart.h"
#include "sdk/config/RespondItemStickeeStart.h"
#include "sdk/config/TracedItemAlertStart.h"
#include "sdk/config/TracedItemBannerStart.h"
#include "sdk/config/TracedItemInit.h"
#include "sdk/config/TracedItemMore.h"
#include "sdk/config/TracedItemNativeStart.h"
#include "sdk/config/TracedItemScreenStart.h"
#include "sdk/config/TracedItemStickeeStart.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/AtomicFile.h"
#include "sdk/core/Clock.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/TimeManager.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManager.h"
#include "sdk/promo/AppMethodManager.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// What each request is known by: its first-load flag in the SDK store, its retry timer and the name
// of its restart callback.
struct Format {
    const char* firstLoadKey;
    const char* retryTimer;
    const char* restartName;
};
constexpr Format kInit{"NimboInitFirstLoad", "requestInit", nullptr};
constexpr Format kScreen{"NimboScreenFirstLoad", "requestScreenStart", "Screen"};
constexpr Format kStickee{"NimboStickeeFirstLoad", "requestStickeeStart", "Stickee"};
constexpr Format kAlert{"NimboAlertFirstLoad", "requestAlertStart", "Alert"};
constexpr Format kBanner{"NimboBannerFirstLoad", "requestBannerStart", "Banner"};
constexpr Format kNative{"NimboNativeFirstLoad", "requestNativeStart", "Native"};
constexpr Format kMore{nullptr, "requestMore", "More"};

constexpr char kWeightFile[] = "app_screens.json";
// How long the loops wait for an item while none is available.
constexpr float kLoopPollInterval = 1.0f;
// How long a cached interstitial answer is used.
constexpr int kScreenStartCacheSeconds = 86400;

bool firstLoad(const Format& format) {
    return UserDefaultManager::getInstance()->getBoolForKey(format.firstLoadKey, true);
}

void loaded(const Format& format) {
    UserDefaultManager* store = UserDefaultManager::getInstance();
    store->setBoolForKey(format.firstLoadKey, false);
    store->flush();
}

// The server's time and the format's restart interval, from an answer that came from the server.
template <typename Respond>
void takeTimes(const Respond& respond, const Format& format) {
    TimeManager* time = TimeManager::getInstance();
    time->setServerTime(respond.getTime());
    time->setRestartTimeInterval(format.restartName, static_cast<float>(respond.getRestartInterval()));
}

// Tags that tell a list's entries apart: the interstitial's count from 1; the others count on from
// the device clock's seconds, or from 1 where those would not fit a tag.
template <typename T>
void tagFromOne(std::vector<T>& items) {
    std::uint32_t tag = 0;
    for (T& item : items) {
        item.setTag(++tag);
    }
}

template <typename T>
void tagFromNow(std::vector<T>& items) {
    const std::int64_t now = Clock::deviceSeconds();
    const std::int64_t last = now + static_cast<std::int64_t>(items.size());
    if (now < 0 || last > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        tagFromOne(items);
        return;
    }
    std::int64_t tag = now;
    for (T& item : items) {
        item.setTag(static_cast<std::uint32_t>(++tag));
    }
}

// Whole seconds of an interval, fraction dropped; 0 for one that is not a finite positive number
// of seconds a 64-bit count holds.
std::int64_t wholeSeconds(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds) || seconds >= 9.0e18f) {
        return 0;
    }
    return static_cast<std::int64_t>(seconds);
}

template <typename T>
const T* byTag(const std::vector<T>& items, std::uint32_t tag) {
    auto found =
        std::find_if(items.begin(), items.end(), [tag](const T& item) { return item.getTag() == tag; });
    return found == items.end() ? nullptr : &*found;
}

std::string weightFilePath() {
    return FileManager::getInstance()->getWritablePath() + kWeightFile;
}

void preloadIfAsked(const AppItem& item) {
    if (static_cast<int>(item.getStoreJumpAction()) == 0) {
        DeviceInfoManager::getInstance()->preloadStoreURL(item.getPackage(), item.getStoreURL());
    }
}

template <typename T>
void presented(const T& item) {
    DownloadManager<T>::getInstance()->onAppPresented(item);
    preloadIfAsked(item);
}

// The first item of the list that passes the test, while the list counts; else the empty item.
template <typename T, typename Test>
T firstAvailable(bool counts, const std::vector<T>& items, Test available, const T& none) {
    if (counts) {
        for (const T& item : items) {
            if (available(item)) {
                return item;
            }
        }
    }
    return none;
}

void schedule(const char* name, float interval, void (AppManagerAux::*step)()) {
    Schedule::getInstance()->schedule(
        [name, step] {
            Schedule::getInstance()->unschedule(name);
            (AppManagerAux::getInstance()->*step)();
        },
        interval, name);
}

}  // namespace

const AppScreenItem AppManagerAux::AppScreenItemNull;
const AppStickeeItem AppManagerAux::AppStickeeItemNull;
const AppAlertItem AppManagerAux::AppAlertItemNull;
const AppBannerItem AppManagerAux::AppBannerItemNull;
const AppNativeItem AppManagerAux::AppNativeItemNull;

AppManagerAux* AppManagerAux::getInstance() {
    // Never destroyed: request answers, timers and Java threads may still reach it while the process
    // exits.
    static AppManagerAux* instance = [] {
        auto* made = new AppManagerAux();
        // The object stays; once made, what it holds goes back as a fresh process has it.
        ProcessState::add("nimbo::AppManagerAux", ProcessState::Stage::Managers, [made] { made->reset(); });
        return made;
    }();
    return instance;
}

void AppManagerAux::reset() {
    {
        Lock lock(mutex_);
        static_cast<AppManagerAuxState&>(*this) = AppManagerAuxState();
        AppManager* face = AppManager::getInstance();
        face->startFullShowMode_ = kStartFullShowModeOnce;
        face->checkEnable_ = false;
        face->downloadMode_ = static_cast<DownloadMode>(0);
    }
    Schedule* loop = Schedule::getInstance();
    for (const Format* format : {&kInit, &kScreen, &kStickee, &kAlert, &kBanner, &kNative, &kMore}) {
        loop->unschedule(format->retryTimer);
    }
    loop->unschedule(kStickeeLoop);
    loop->unschedule(kBannerLoop);
}

// ---- Start-up, launch and requests ----

void AppManagerAux::requestInit() {
    Schedule::getInstance()->unschedule(kInit.retryTimer);
    TracedItemInit record;
    record.setDeviceId(DeviceInfoManager::getInstance()->getDeviceId());
    WebManager::getInstance()->sendInitRequest(record,
                                               [this](RespondItem& respond) { onInitAnswer(respond); });
}

void AppManagerAux::onInitAnswer(const RespondItem& respond) {
    if (!respond.getSuccess()) {
        retryLater(kInit.retryTimer, &AppManagerAux::requestInit);
        return;
    }
    loaded(kInit);
    launch();
}

void AppManagerAux::launch() {
    Pending pending;
    {
        Lock lock(mutex_);
        if (launched_) {
            Console::log("launch already!");
            return;
        }
        launched_ = true;
        pending = pending_;
        if (pending.banner) {
            bannerStarted_ = true;
        }
    }
    if (pending.screen) {
        startScreen();
    }
    if (pending.stickee) {
        requestStickeeStart();
    }
    if (pending.alert) {
        requestAlertStart();
    }
    if (pending.banner) {
        requestBannerStart();
    }
    if (pending.native) {
        requestNativeStart();
    }
    if (pending.more) {
        requestMore();
    }
}

void AppManagerAux::startScreen() {
    bool held = false;
    {
        Lock lock(mutex_);
        if (!launched_) {
            pending_.screen = true;
            return;
        }
        held = !screenItems_.empty();
    }
    if (held) {
        if (WebManager::getInstance()->checkScreenStartCache()) {
            return;
        }
        Lock lock(mutex_);
        screenItems_.clear();
    }
    requestScreenStart();
}

void AppManagerAux::startOrWait(bool Pending::*pending, void (AppManagerAux::*request)(), bool startsBanner) {
    {
        Lock lock(mutex_);
        if (!launched_) {
            pending_.*pending = true;
            return;
        }
        if (startsBanner) {
            bannerStarted_ = true;
        }
    }
    (this->*request)();
}

void AppManagerAux::retryLater(const char* timer, void (AppManagerAux::*request)()) {
    schedule(timer, AppConfig::getInstance()->getCBIntervalRequest(), request);
}

namespace {

// The facts every format start record carries, read now.
void fillStart(TracedItemStart& record, const Format& format) {
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    record.setDeviceId(device->getDeviceId());
    record.setDeviceType(static_cast<DeviceType>(device->getDeviceType()));
    record.setPackage(device->getPackageName());
    record.setCountry(device->getCountry());
    record.setFirstStart(firstLoad(format));
    record.setPlatform(device->getPlatform());
}

void fillLocalizedStart(TracedItemLocalizedStart& record, const Format& format) {
    fillStart(record, format);
    record.setLanguageCode(DeviceInfoManager::getInstance()->getLanguageCode());
}

}  // namespace

void AppManagerAux::requestScreenStart() {
    Schedule::getInstance()->unschedule(kScreen.retryTimer);
    TracedItemScreenStart record;
    fillLocalizedStart(record, kScreen);
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    record.setDeviceWidth(device->getDeviceWidth());
    record.setDeviceHeight(device->getDeviceHeight());
    record.setDirection(static_cast<DeviceDirection>(device->getDeviceDirection()));
    {
        Lock lock(mutex_);
        record.setS3ConfigFirst(s3ConfigFirst_);
    }
    WebManager::getInstance()->sendScreenStartRequest(
        record, [this](RespondItem& respond, bool fromCache) { onScreenAnswer(respond, fromCache); },
        kScreenStartCacheSeconds);
}

void AppManagerAux::requestStickeeStart() {
    Schedule::getInstance()->unschedule(kStickee.retryTimer);
    TracedItemStickeeStart record;
    fillStart(record, kStickee);
    WebManager::getInstance()->sendStickeeStartRequest(
        record, [this](RespondItem& respond) { onStickeeAnswer(respond); });
}

void AppManagerAux::requestAlertStart() {
    Schedule::getInstance()->unschedule(kAlert.retryTimer);
    TracedItemAlertStart record;
    fillLocalizedStart(record, kAlert);
    WebManager::getInstance()->sendAlertStartRequest(
        record, [this](RespondItem& respond) { onAlertAnswer(respond); });
}

void AppManagerAux::requestBannerStart() {
    Schedule::getInstance()->unschedule(kBanner.retryTimer);
    TracedItemBannerStart record;
    fillLocalizedStart(record, kBanner);
    WebManager::getInstance()->sendBannerStartRequest(
        record, [this](RespondItem& respond) { onBannerAnswer(respond); });
}

void AppManagerAux::requestNativeStart() {
    Schedule::getInstance()->unschedule(kNative.retryTimer);
    TracedItemNativeStart record;
    fillLocalizedStart(record, kNative);
    WebManager::getInstance()->sendNativeStartRequest(
        record, [this](RespondItem& respond) { onNativeAnswer(respond); });
}

void AppManagerAux::requestMore() {
    Schedule::getInstance()->unschedule(kMore.retryTimer);
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    TracedItemMore record;
    record.setDeviceId(device->getDeviceId());
    record.setPackage(device->getPackageName());
    record.setCountry(device->getCountry());
    record.setLanguageCode(device->getLanguageCode());
    WebManager::getInstance()->sendMoreRequest(record,
                                               [this](RespondItem& respond) { onMoreAnswer(respond); });
}

// ---- Answers ----

void AppManagerAux::onScreenAnswer(RespondItem& answer, bool fromCache) {
    if (!answer.getSuccess()) {
        retryLater(kScreen.retryTimer, &AppManagerAux::requestScreenStart);
        return;
    }
    const auto& respond = static_cast<const RespondItemScreenStart&>(answer);
    loaded(kScreen);
    {
        Lock lock(mutex_);
        screenReceived_ = true;
    }
    if (!fromCache) {
        takeTimes(respond, kScreen);
    }
    if (respond.getApps().empty()) {
        return;
    }
    AppManager* face = AppManager::getInstance();
    std::vector<AppScreenItem> list;
    {
        Lock lock(mutex_);
        screenItems_ = respond.getApps();
        tagFromOne(screenItems_);
        AppMethodManager<AppScreenItem>::getInstance()->filter(screenItems_);
        face->checkEnable_ = respond.getCheckEnable();
        face->downloadMode_ = respond.getDownloadMode();
        if (fromCache) {
            restoreScreenWeights();
        }
        list = screenItems_;
    }
    if (!fromCache) {
        // Nothing to restore from now on: the weights of an older list must not reach this one.
        const std::string path = weightFilePath();
        tryAddAsyncTask([path] { return AtomicFile::write(path, "", 0); }, nullptr);
    }
    AppMethodManager<AppScreenItem>* methods = AppMethodManager<AppScreenItem>::getInstance();
    methods->setMethod(respond.getMethod());
    methods->appOnSetNewGroup(list);
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    if (AppManager::opensStoreWithoutImage(respond.getStoreMode(), device->getOSName())) {
        const AppScreenItem current = getCurrentAppScreenItem();
        if (!current.getPackage().empty()) {
            device->preloadStoreURL(current.getPackage(), current.getStoreURL());
        }
    } else {
        DownloadManager<AppScreenItem>* downloads = DownloadManager<AppScreenItem>::getInstance();
        downloads->setUseCacheIfFails(true);
        downloads->setCache(respond.getCache());
        downloads->setApps(list);
    }
    Lock lock(mutex_);
    face->startFullShowMode_ = respond.getStartFullShowMode();
}

void AppManagerAux::restoreScreenWeights() {
    FileManager* files = FileManager::getInstance();
    const std::string path = weightFilePath();
    if (!files->isFileExist(path)) {
        return;
    }
    const std::string text = files->getStringFromFile(path);
    std::vector<AppScreenItem> stored;
    if (text.size() <= 2 || !AppItem::deserialize(text, stored)) {
        return;
    }
    for (const AppScreenItem& entry : stored) {
        if (entry.getWeight() < 1) {
            Console::log("AppScreenItem getWeight < 1!");
            continue;
        }
        auto held =
            std::find_if(screenItems_.begin(), screenItems_.end(),
                         [&entry](const AppScreenItem& item) { return item.getTag() == entry.getTag(); });
        if (held != screenItems_.end()) {
            held->setWeight(entry.getWeight());
        }
    }
}

void AppManagerAux::onStickeeAnswer(RespondItem& answer) {
    if (!answer.getSuccess()) {
        retryLater(kStickee.retryTimer, &AppManagerAux::requestStickeeStart);
        return;
    }
    const auto& respond = static_cast<const RespondItemStickeeStart&>(answer);
    loaded(kStickee);
    {
        Lock lock(mutex_);
        stickeeReceived_ = true;
    }
    takeTimes(respond, kStickee);
    if (respond.getApps().empty()) {
        return;
    }
    std::vector<AppStickeeItem> list;
    {
        Lock lock(mutex_);
        stickeePresented_.clear();
        stickeeItems_ = respond.getApps();
        tagFromNow(stickeeItems_);
        stickeeSwitchTime_ = respond.getSwitchTime();
        list = stickeeItems_;
    }
    AppMethodManager<AppStickeeItem>* methods = AppMethodManager<AppStickeeItem>::getInstance();
    methods->setMethod(respond.getMethod());
    methods->appOnSetNewGroup(list);
    DownloadManager<AppStickeeItem>* downloads = DownloadManager<AppStickeeItem>::getInstance();
    downloads->setCache(respond.getCache());
    downloads->setApps(list);
    checkAndShowStickee();
}

void AppManagerAux::onAlertAnswer(RespondItem& answer) {
    if (!answer.getSuccess()) {
        retryLater(kAlert.retryTimer, &AppManagerAux::requestAlertStart);
        return;
    }
    const auto& respond = static_cast<const RespondItemAlertStart&>(answer);
    loaded(kAlert);
    {
        Lock lock(mutex_);
        alertReceived_ = true;
    }
    takeTimes(respond, kAlert);
    if (respond.getApps().empty()) {
        return;
    }
    std::vector<AppAlertItem> list;
    AlertDataRespond dataRespond;
    {
        Lock lock(mutex_);
        alertPresented_.clear();
        alertItems_ = respond.getApps();
        tagFromNow(alertItems_);
        list = alertItems_;
        dataRespond = alertDataRespond_;
    }
    AppMethodManager<AppAlertItem>* methods = AppMethodManager<AppAlertItem>::getInstance();
    methods->setMethod(respond.getMethod());
    methods->appOnSetNewGroup(list);
    // Popups have no image to fetch: their data is ready at once.
    if (dataRespond) {
        dataRespond();
    }
}

void AppManagerAux::onBannerAnswer(RespondItem& answer) {
    if (!answer.getSuccess()) {
        retryLater(kBanner.retryTimer, &AppManagerAux::requestBannerStart);
        return;
    }
    const auto& respond = static_cast<const RespondItemBannerStart&>(answer);
    loaded(kBanner);
    takeTimes(respond, kBanner);
    if (respond.getApps().empty()) {
        return;
    }
    std::vector<AppBannerItem> list;
    {
        Lock lock(mutex_);
        bannerCursor_ = 0;
        bannerPresented_.clear();
        bannerItems_ = respond.getApps();
        AppMethodManager<AppBannerItem>::getInstance()->filter(bannerItems_);
        bannerRefreshInterval_ = static_cast<float>(respond.getRefreshInterval());
        tagFromNow(bannerItems_);
        for (AppBannerItem& item : bannerItems_) {
            item.setDescriptionInterval(respond.getDescriptionInterval());
        }
        list = bannerItems_;
    }
    AppMethodManager<AppBannerItem>* methods = AppMethodManager<AppBannerItem>::getInstance();
    methods->setMethod(respond.getMethod());
    methods->appOnSetNewGroup(list);
    DownloadManager<AppBannerItem>* downloads = DownloadManager<AppBannerItem>::getInstance();
    downloads->setUseCacheIfFails(true);
    downloads->setCache(respond.getCache());
    downloads->setApps(list);
    checkAndShowBanner();
}

void AppManagerAux::onNativeAnswer(RespondItem& answer) {
    if (!answer.getSuccess()) {
        retryLater(kNative.retryTimer, &AppManagerAux::requestNativeStart);
        return;
    }
    const auto& respond = static_cast<const RespondItemNativeStart&>(answer);
    loaded(kNative);
    {
        Lock lock(mutex_);
        nativeReceived_ = true;
    }
    takeTimes(respond, kNative);
    if (respond.getApps().empty()) {
        return;
    }
    std::vector<AppNativeItem> list;
    {
        Lock lock(mutex_);
        nativePresented_.clear();
        nativeItems_ = respond.getApps();
        tagFromNow(nativeItems_);
        list = nativeItems_;
    }
    AppMethodManager<AppNativeItem>* methods = AppMethodManager<AppNativeItem>::getInstance();
    methods->setMethod(respond.getMethod());
    methods->appOnSetNewGroup(list);
    DownloadManager<AppNativeItem>* downloads = DownloadManager<AppNativeItem>::getInstance();
    downloads->setCache(respond.getCache());
    downloads->setApps(list);
}

void AppManagerAux::onMoreAnswer(RespondItem& answer) {
    if (!answer.getSuccess()) {
        retryLater(kMore.retryTimer, &AppManagerAux::requestMore);
        return;
    }
    const auto& respond = static_cast<const RespondItemMore&>(answer);
    takeTimes(respond, kMore);
    MoreIsReady ready;
    {
        Lock lock(mutex_);
        ready = moreIsReady_;
    }
    if (respond.getApps().empty()) {
        if (ready) {
            ready(0, 0);
        }
        return;
    }
    std::vector<AppMoreItem> list = respond.getApps();
    {
        Lock lock(mutex_);
        moreItems_ = list;
    }
    if (ready) {
        ready(list.size(), 0);
    }
    {
        Lock lock(mutex_);
        tagFromNow(moreItems_);
        list = moreItems_;
    }
    DownloadManager<AppMoreItem>* downloads = DownloadManager<AppMoreItem>::getInstance();
    downloads->setAllDownloadedCallback([this] {
        MoreIsReady whenReady;
        unsigned long count = 0;
        {
            Lock lock(mutex_);
            whenReady = moreIsReady_;
            count = moreItems_.size();
        }
        if (whenReady) {
            whenReady(count, count);
        }
    });
    downloads->setUseCacheIfFails(true);
    downloads->setCache(static_cast<int>(std::min<size_t>(list.size(), std::numeric_limits<int>::max())));
    downloads->setApps(list);
}

void AppManagerAux::onAppDidEnterForeground() {
    Lock lock(mutex_);
    AppMethodManager<AppBannerItem>::getInstance()->filter(bannerItems_);
    AppMethodManager<AppScreenItem>::getInstance()->filter(screenItems_);
}

// ---- Availability and choice ----

bool AppManagerAux::checkAppScreenItemIsAvailable(const AppScreenItem& item) const {
    if (item.getPackage().empty()) {
        return false;
    }
    if (!AppManager::opensStoreWithoutImage(item.getStoreMode(),
                                            DeviceInfoManager::getInstance()->getOSName()) &&
        item.getLocalImagePath().empty()) {
        return false;
    }
    return AppMethodManager<AppScreenItem>::getInstance()->appIsAvailable(item);
}

bool AppManagerAux::checkAppStickeeItemIsAvailable(const AppStickeeItem& item) const {
    Lock lock(mutex_);
    return !item.getPackage().empty() && !item.getLocalImagePath().empty() &&
           stickeePresented_.count(item.getTag()) == 0 &&
           AppMethodManager<AppStickeeItem>::getInstance()->appIsAvailable(item);
}

bool AppManagerAux::checkAppAlertItemIsAvailable(const AppAlertItem& item) const {
    Lock lock(mutex_);
    return !item.getPackage().empty() && alertPresented_.count(item.getTag()) == 0 &&
           AppMethodManager<AppAlertItem>::getInstance()->appIsAvailable(item);
}

bool AppManagerAux::checkAppBannerItemIsAvailable(const AppBannerItem& item) const {
    return !item.getPackage().empty() && !item.getLocalImagePath().empty() &&
           AppMethodManager<AppBannerItem>::getInstance()->appIsAvailable(item);
}

bool AppManagerAux::checkAppNativeItemIsAvailable(const AppNativeItem& item) const {
    Lock lock(mutex_);
    return !item.getPackage().empty() && !item.getLocalImagePath().empty() &&
           nativePresented_.count(item.getTag()) == 0 &&
           AppMethodManager<AppNativeItem>::getInstance()->appIsAvailable(item);
}

AppScreenItem AppManagerAux::getCurrentAppScreenItem() const {
    Lock lock(mutex_);
    if (!screenReceived_ || screenItems_.empty()) {
        return AppScreenItemNull;
    }
    std::vector<AppScreenItem> candidates;
    for (const AppScreenItem& item : screenItems_) {
        if (checkAppScreenItemIsAvailable(item)) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return AppScreenItemNull;
    }
    const AppScreenItem* held = byTag(screenItems_, candidates[AppItem::rand(candidates)].getTag());
    return held ? *held : AppScreenItemNull;
}

AppAlertItem AppManagerAux::getCurrentAppAlertItem() const {
    Lock lock(mutex_);
    return firstAvailable(
        alertReceived_, alertItems_,
        [this](const AppAlertItem& item) { return checkAppAlertItemIsAvailable(item); }, AppAlertItemNull);
}

AppNativeItem AppManagerAux::getCurrentAppNativeItem() const {
    Lock lock(mutex_);
    return firstAvailable(
        nativeReceived_, nativeItems_,
        [this](const AppNativeItem& item) { return checkAppNativeItemIsAvailable(item); }, AppNativeItemNull);
}

AppStickeeItem AppManagerAux::getCurrentAppStickeeItem() const {
    Lock lock(mutex_);
    return firstAvailable(
        stickeeReceived_, stickeeItems_,
        [this](const AppStickeeItem& item) { return checkAppStickeeItemIsAvailable(item); },
        AppStickeeItemNull);
}

AppBannerItem AppManagerAux::getCurrentAppBannerItem() const {
    Lock lock(mutex_);
    return firstAvailable(
        bannerStarted_, bannerItems_,
        [this](const AppBannerItem& item) { return checkAppBannerItemIsAvailable(item); }, AppBannerItemNull);
}

AppBannerItem AppManagerAux::nextAppBannerItem() {
    Lock lock(mutex_);
    if (!bannerStarted_ || bannerItems_.empty()) {
        return AppBannerItemNull;
    }
    for (const AppBannerItem& item : bannerItems_) {
        if (bannerPresented_.count(item.getTag()) == 0 && checkAppBannerItemIsAvailable(item)) {
            return item;
        }
    }
    const size_t count = bannerItems_.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t at = (bannerCursor_ + step) % count;
        if (checkAppBannerItemIsAvailable(bannerItems_[at])) {
            bannerCursor_ = (at + 1) % count;
            return bannerItems_[at];
        }
    }
    return AppBannerItemNull;
}

// ---- Presentations ----

void AppManagerAux::setAppScreenIsPresented(const AppScreenItem& item) {
    {
        Lock lock(mutex_);
        lastPresentedScreen_ = item;
    }
    DownloadManager<AppScreenItem>::getInstance()->onAppPresented(item);
    if (!AppManager::opensStoreWithoutImage(item.getStoreMode(),
                                            DeviceInfoManager::getInstance()->getOSName())) {
        preloadIfAsked(item);
    }
}

void AppManagerAux::setAppAlertIsPresented(const AppAlertItem& item, bool markShown) {
    {
        Lock lock(mutex_);
        lastPresentedAlert_ = item;
        if (markShown) {
            alertPresented_.insert(item.getTag());
        }
    }
    if (markShown) {
        DownloadManager<AppAlertItem>::getInstance()->onAppPresented(item);
    }
    preloadIfAsked(item);
}

void AppManagerAux::setAppBannerIsPresented(const AppBannerItem& item) {
    {
        Lock lock(mutex_);
        bannerPresented_.insert(item.getTag());
    }
    presented(item);
}

void AppManagerAux::setAppNativeIsPresented(const AppNativeItem& item) {
    {
        Lock lock(mutex_);
        nativePresented_.insert(item.getTag());
    }
    presented(item);
}

void AppManagerAux::setAppStickeeIsPresented(const AppStickeeItem& item) {
    {
        Lock lock(mutex_);
        stickeePresented_.insert(item.getTag());
    }
    presented(item);
}

// ---- Clicks ----

namespace {

// Opens the store or, in download mode 1, the download page of a tapped item.
void openPage(const AppItem& item, const std::string& name) {
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    if (static_cast<int>(AppManager::getInstance()->getDownloadMode()) == 1) {
        device->openDownloadURL(item.getPackage(), name, item.getStoreURL());
    } else {
        device->openStoreURL(item.getPackage(), item.getStoreURL(), item.getStoreJumpAction());
    }
}

template <typename T>
void countClick(const T& item) {
    AppMethodManager<T>::getInstance()->appOnClick(item);
}

}  // namespace

void AppManagerAux::setAppScreenIsClicked(const AppScreenItem& item) {
    if (item.getWeight() >= 2) {
        // Half the weight, rounded up; the list is written as it stands now, so that writes queued
        // one after another keep the order of the clicks.
        const std::uint32_t lowered = item.getWeight() / 2 + item.getWeight() % 2;
        std::string text;
        {
            Lock lock(mutex_);
            auto held =
                std::find_if(screenItems_.begin(), screenItems_.end(),
                             [&item](const AppScreenItem& entry) { return entry.getTag() == item.getTag(); });
            if (held != screenItems_.end()) {
                held->setWeight(lowered);
            }
            text = AppItem::serialize(screenItems_);
        }
        const std::string path = weightFilePath();
        tryAddAsyncTask([text, path] { return FileManager::getInstance()->writeStringToFile(text, path); },
                        nullptr);
    }
    countClick(item);
    openPage(item, item.getName());
}

void AppManagerAux::setAppStickeeIsClicked(const AppStickeeItem& item) {
    countClick(item);
    checkAndShowStickee();
    // A floating icon has no name: its package stands in.
    openPage(item, item.getPackage());
}

void AppManagerAux::setAppAlertIsClicked(const AppAlertItem& item) {
    countClick(item);
    openPage(item, item.getName());
}

void AppManagerAux::setAppBannerIsClicked(const AppBannerItem& item) {
    countClick(item);
    openPage(item, item.getName());
    {
        Lock lock(mutex_);
        nextBannerSwitchTime_ = 0;
    }
    checkAndShowBanner();
}

void AppManagerAux::setAppNativeIsClicked(const AppNativeItem& item) {
    countClick(item);
    openPage(item, item.getName());
}

void AppManagerAux::setAppIsClicked(const AppMoreItem& item) {
    countClick(item);
    openPage(item, item.getName());
}

// ---- More games ----

bool AppManagerAux::hasMore(bool requireDownloaded) const {
    Lock lock(mutex_);
    if (moreItems_.empty()) {
        return false;
    }
    if (!requireDownloaded) {
        return true;
    }
    DownloadManager<AppMoreItem>* downloads = DownloadManager<AppMoreItem>::getInstance();
    return std::all_of(moreItems_.begin(), moreItems_.end(),
                       [downloads](const AppMoreItem& item) { return downloads->getAppIsDownloaded(item); });
}

std::vector<AppMoreItem> AppManagerAux::getSortedMoreItems() const {
    std::vector<AppMoreItem> list;
    {
        Lock lock(mutex_);
        list = moreItems_;
    }
    AppMethodManager<AppMoreItem>* methods = AppMethodManager<AppMoreItem>::getInstance();
    std::vector<std::pair<int, size_t>> order;
    order.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        order.emplace_back(methods->appClickTimes(list[i]), i);
    }
    std::sort(order.begin(), order.end(), [&list](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first < b.first;
        }
        return list[a.second].getTag() < list[b.second].getTag();
    });
    std::vector<AppMoreItem> sorted;
    sorted.reserve(list.size());
    for (const auto& entry : order) {
        sorted.push_back(list[entry.second]);
    }
    return sorted;
}

// ---- The floating icon and the banner on their own ----

void AppManagerAux::checkAndShowStickee() {
    AppStickeeItem item;
    StickeeWillDisplay willDisplay;
    float switchTime = 0.0f;
    {
        Lock lock(mutex_);
        if (!stickeeAutoShow_ || !stickeeReceived_) {
            return;
        }
        Schedule::getInstance()->unschedule(kStickeeLoop);
        item = getCurrentAppStickeeItem();
        willDisplay = stickeeWillDisplay_;
        switchTime = stickeeSwitchTime_;
    }
    if (item.getPackage().empty()) {
        schedule(kStickeeLoop, kLoopPollInterval, &AppManagerAux::checkAndShowStickee);
        return;
    }
    if (willDisplay) {
        setAppStickeeIsPresented(item);
        willDisplay(item);
    }
    if (switchTime > 0.0f) {
        schedule(kStickeeLoop, switchTime, &AppManagerAux::checkAndShowStickee);
    }
}

void AppManagerAux::checkAndShowBanner() {
    {
        Lock lock(mutex_);
        if (!bannerShowing_ || !bannerStarted_) {
            return;
        }
    }
    Schedule::getInstance()->unschedule(kBannerLoop);
    const bool nothingShown = BannerShower::getInstance()->getItem().getPackage().empty();
    const std::int64_t now = Clock::deviceSeconds();
    AppBannerItem next;
    std::int64_t switchAt = 0;
    float refresh = 0.0f;
    {
        Lock lock(mutex_);
        // Due at the switch time itself: the timer set for that time moves the banner on.
        if (nothingShown || now >= nextBannerSwitchTime_) {
            next = nextAppBannerItem();
            if (next.getPackage().empty()) {
                schedule(kBannerLoop, kLoopPollInterval, &AppManagerAux::checkAndShowBanner);
                return;
            }
            nextBannerSwitchTime_ = now + wholeSeconds(bannerRefreshInterval_);
        }
        switchAt = nextBannerSwitchTime_;
        refresh = bannerRefreshInterval_;
    }
    if (!next.getPackage().empty()) {
        BannerShower::getInstance()->setItem(next);
    }
    if (refresh > 0.0f) {
        const std::int64_t remaining = switchAt - now;
        const bool sooner = remaining > 0 && static_cast<float>(remaining) < refresh;
        schedule(kBannerLoop, sooner ? static_cast<float>(remaining) : refresh,
                 &AppManagerAux::checkAndShowBanner);
    }
}

}  // namespace nimbo
