#include "frame/AppShell.h"

#include <algorithm>
#include <cmath>

#include "analytics/TAData.h"
#include "app/DesignSize.h"
#include "app/DirectStoreKeys.h"
#include "app/GameConstants.h"
#include "app/GameDataKeys.h"
#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "app/StoreProducts.h"
#include "app/TestSwitches.h"
#include "board/GameDelegate.h"
#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "bridge/QXSpread.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/scheduler/Scheduler.h"
#include "eventExSubscription.h"
#include "frame/TAPlayerSource.h"
#include "frame/VoAppMgr.h"
#include "frame/VoUIMgr.h"
#include "hall/UI_LoadingScene.h"
#include "remote/VoGameConfig.h"
#include "sdk/config/AppConfig.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "services/GameSharedService.h"
#include "services/GlobalSchedule.h"
#include "services/StaMgr.h"
#include "services/VoPush.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

std::unique_ptr<AppShell> gAppShellHolder;

namespace {
// The creation hook makes the application object; a fresh process has none.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "gAppShellHolder", engine::ProcessState::Stage::Managers, [] { gAppShellHolder.reset(); });
}  // namespace

namespace {

// The money-flow reason of a purchase.
constexpr int kPurchaseReason = 6;
constexpr int kPurchaseSubReason = 99;
// The coins that fly from the middle of the window to the coin icon.
constexpr const char* kCoinPicture = "UI/start/jinbi.png";
constexpr int kFlyingCoins = 15;
// The developer switch "GiftGems" gives every start this many coins (reason 99, sub-reason 99).
constexpr int kGiftCoins = 300000;
constexpr int kGiftReason = 99;
// The app's id at the statistics server.
constexpr const char* kStatisticsAppId = "egpetnypfptzc";

const storeproducts::Product* productOf(const OVPurchase& purchase) {
    for (const storeproducts::Product& product : storeproducts::kProducts) {
        if (purchase.productId == product.id) {
            return &product;
        }
    }
    return nullptr;
}

}  // namespace

void AppShell::initGLContextAttrs() {
    engine::GLContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.samples = 0;
    engine::Application::setGLContextAttributes(attributes);
}

bool AppShell::applicationDidFinishLaunching() {
    // Before anything can create the analytics singleton, which reads the player's data once.
    TAPlayerSource::install();
    purchaseListener_ = eventExSubscription<std::function<void(OVPurchase, const char*)>>(
        IapMgr::sEventPurchase,
        [this](OVPurchase purchase, const char* error) { productPurchaseCall(std::move(purchase), error); });
    // The languages: the extra codes with their strings folder, the fonts of four of them, and no
    // language with title pictures of its own.
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    ZTUtilities::setTitleLanguages("");
    StatisticsMgr::getInstance()->initData();
    QXAD::cacheInterstitial();
    QXSpread::saveStartGameFlurryEvent();
    // The remote configuration: the cached or packaged copy at once, a fresh one on the SDK's loop.
    AppConfig::getInstance();
    AppConfig::cacheAppConfigInner();
    // The statistics start on the SDK's own loop and threads; this returns at once.
    nimbo::OrvaneSta::getInstance()->start(kStatisticsAppId, OrvaneGameShow::getDeviceId().c_str(), nullptr,
                                           nullptr, nullptr);
    startView();
    ZTUtilities::SetResourcePath();
    GameDataService* data = GameDataService::getGameInstance();
    if (ZTUtilities::IsTestMode(testswitch::kGiftGems)) {
        data->setCurrentCoins(kGiftCoins, true, kGiftReason, kGiftReason);
    }
    // After an update, an undecided ad consent counts as granted.
    if (ZTUtilities::bUpdateUser()) {
        AdMgr::onAppUpdate();
    }
    recordFirstLaunch();
    GameSharedService::getGameInstance()->preloadSoundEffect();
    engine::AudioPlayer::getInstance()->setMusicVolume(kMusicVolume);
    backgroundTime_ = 0.0;
    // What the store must know of the products, then their prices.
    for (const storeproducts::Product& product : storeproducts::kProducts) {
        QXIAP::setNoAd(product.id, product.removesAds);
    }
    QXIAP::setNonConsumableSku(storeproducts::kNoAds);
    GameDataMgr::iapIsValidating = false;
    GameDataMgr::getGameInstance()->ValidateIAPIds();

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(UI_LoadingScene::createScene());
    VoPush::getGameInstance()->Start();
    // Outside every scene; it brings the back-key listener.
    director->setNotificationNode(VoAppMgr::getInstance());
    nimbo::TimeServer::getInstance()->start(false);
    StaMgr::applicationDidFinishLaunching();
    TAData::SendEventAppLaunch(data->getPlayerLevel(), true);
    GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    engine::Device::setKeepScreenOn(true);
    return true;
}

void AppShell::startView() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) {
        director->setView(engine::View::create("HelloWorld"));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    engine::View* view = director->getView();
    const engine::Size design = designsize::fit(view->getFrameSize());
    view->setDesignResolutionSize(design.width, design.height, engine::View::Policy::ShowAll);
    kSizeDevice = design;
    kMiniGameSizeDevice = design;
}

void AppShell::recordFirstLaunch() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getInt(directkeys::kFirstLaunch.text, 0) != 0) {
        return;
    }
    // Straight to the store: a new player's coins start at 0 without a coin flow, whatever a test
    // switch gave them just before.
    store->setInt(directkeys::kFirstLaunch.text, 1);
    store->setInt(gamedata::Coins.text, 0);
    GameDataService::getGameInstance()->setFirstPlayTime(nimbo::Sta::getTimeSinceEpoch());
    // A failed write is reported by the store itself and tried again at its next flush.
    (void)store->flush();
}

void AppShell::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    StaMgr::applicationDidEnterBackground();
    ZTUtilities::pauseBgMusic();
    engine::Log::print("AppShell: the app goes to the background");
    backgroundTime_ = nimbo::Sta::getTimeSinceEpoch();
    inBackground_ = true;
    VoPush::getGameInstance()->pause();
    nimbo::TimeServer::getInstance()->onPause();
    GameDataService::getGameInstance()->setCountBoxRemainTime();
}

void AppShell::applicationWillEnterForeground() {
    StaMgr::applicationWillEnterForeground();
    if (!inBackground_) {
        // A return without a going away: only the attribution's open-day check.
        return;
    }
    inBackground_ = false;
    VoPush::getGameInstance()->resume();
    nimbo::TimeServer::getInstance()->onResume();
    engine::Director::getInstance()->startAnimation();
    engine::NotificationCenter::getInstance()->postNotification(kShareButtonEnable);
    ZTUtilities::resumeBgMusic();
    engine::Log::print("AppShell: the app comes back to the foreground");

    const double away = backgroundTime_;
    const double now = nimbo::Sta::getTimeSinceEpoch();
    if (away == 0.0) {
        ShowFullAd();
    } else {
        const float wait =
            AppConfig::getInstance()->getGameFunctionSettingFloat(kRestartWaitSetting, kDefaultRestartWait);
        // Also a clock set back by more than the wait.
        if (std::fabs(now - away) > static_cast<double>(wait)) {
            VoAppMgr::getInstance()->Restart();
        } else {
            ShowFullAd();
        }
    }
    if (away != 0.0 && now - away > kRelaunchSeconds) {
        TAData::SendEventAppLaunch(GameDataService::getGameInstance()->getPlayerLevel(), false);
    }
    // The stored time counted on while the app was away is never more than the one it left with.
    GameDelegate::countBoxRemainTime = std::min(GameDelegate::countBoxRemainTime,
                                                GameDataService::getGameInstance()->getCountBoxRemainTime());
}

void AppShell::ShowFullAd() {
    if (QXAD::getIsPausedByApp()) {
        // The app itself left for an ad, a purchase or a restore: that return is no pause.
        QXAD::setIsPausedByApp(false);
        return;
    }
    const double away = nimbo::Sta::getTimeSinceEpoch() - backgroundTime_;
    if (backgroundTime_ == 0.0 || away <= VoGameConfig::GetPauseLayerShowTime()) {
        return;
    }
    const bool withInterstitial =
        ZTUtilities::ShouldShowAD(ADType::Interstitial) && away > VoGameConfig::GetPauseLayerShowADTime();
    VoUIMgr::getGameInstance()->shouPauseLayer(withInterstitial);
}

void AppShell::onKeyReleased(engine::KeyCode keyCode, engine::Event* event) {
    VoAppMgr::getInstance()->onKeyReleased(keyCode, event);
}

void AppShell::productPurchaseCall(OVPurchase purchase, const char* error) {
    if (error != nullptr) {
        return;
    }
    const TAData::Time now(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
    TAData* analytics = TAData::getInstance();
    analytics->user.setOnceGroup.first_pay_time.setValue(now);
    analytics->user.setGroup.last_pay_time.setValue(now);
    const int index = getPurchaseToIndex(purchase);
    if (index < 1 || index > 7) {
        // The no-ads product removes ads through the store's own bookkeeping.
        return;
    }
    const int coins = getPurchaseToAddGens(purchase);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    ZTUtilities::flyGemsToTop(coins, engine::Vec2(window.width * 0.5f, window.height * 0.5f),
                              ZTUtilities::getTopGemsIconPtW(), kCoinPicture, 0.0f, 0.0f, 1.0f, false,
                              kFlyingCoins, 50.0f, 30.0f);
    GameDataService* data = GameDataService::getGameInstance();
    data->setCurrentCoins(data->getCurrentCoins() + coins, true, kPurchaseReason, kPurchaseSubReason);
}

int AppShell::getPurchaseToIndex(const OVPurchase& purchase) {
    const storeproducts::Product* product = productOf(purchase);
    return product != nullptr ? product->index : 0;
}

int AppShell::getPurchaseToAddGens(const OVPurchase& purchase) {
    const storeproducts::Product* product = productOf(purchase);
    return product != nullptr ? product->coins : 0;
}
