#include "frame/AppShell.h"

#include "analytics/TAData.h"
#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "app/StoreProducts.h"
#include "bridge/QXIAP.h"
#include "engine/scene/Director.h"
#include "eventExSubscription.h"
#include "frame/TAPlayerSource.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

std::unique_ptr<AppShell> gAppShellHolder;

namespace {

// The money-flow reason of a purchase.
constexpr int kPurchaseReason = 6;
constexpr int kPurchaseSubReason = 99;
// The coins that fly from the middle of the window to the coin icon.
constexpr const char* kCoinPicture = "UI/start/jinbi.png";
constexpr int kFlyingCoins = 15;

const storeproducts::Product* productOf(const OVPurchase& purchase) {
    for (const storeproducts::Product& product : storeproducts::kProducts) {
        if (purchase.productId == product.id) {
            return &product;
        }
    }
    return nullptr;
}

}  // namespace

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
    // After an update, an undecided ad consent counts as granted.
    if (ZTUtilities::bUpdateUser()) {
        AdMgr::onAppUpdate();
    }
    // What the store must know of the products, then their prices.
    for (const storeproducts::Product& product : storeproducts::kProducts) {
        QXIAP::setNoAd(product.id, product.removesAds);
    }
    QXIAP::setNonConsumableSku(storeproducts::kNoAds);
    GameDataMgr::iapIsValidating = false;
    GameDataMgr::getGameInstance()->ValidateIAPIds();
    return true;
}

void AppShell::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}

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
