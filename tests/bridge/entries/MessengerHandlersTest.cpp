// What the messenger's purchase, price and consent handlers make of the store's answers; no JVM.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/QXAD.h"
#include "engine/platform/KeyValueStore.h"
#include "shop/AdMgr.h"
#include "shop/IapMgr.h"
#include "shop/OcbMgr.h"

namespace {

using Prices = std::map<std::string, std::string>;

// Calls the messenger's handlers directly, with no Java and no frame step, and reads the outcome
// from static events and callbacks, the app's pause flag and the key-value store. Purchase and
// price answers arrive as JSON text, and a listener notes what each became. The consent and
// cross-promotion tests check how long a callback stays installed: one keeps its receiver, the
// other uses it up.
TEST(MessengerHandlers, PurchaseWithoutAReadableProductIdIsDeliveredAsAFailure) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Only the product id decides between success and failure. A time or renewing flag of the
    // wrong type falls back to 0 or false, so "soon" and 1 still give a successful purchase.
    const std::vector<Case> cases = {
        {"{\"productId\":\"kolibo.coin4\",\"purchaseTime\":1700000000123,\"autoRenewing\":true}",
         "kolibo.coin4 1700000000123 renewing true null paused"},
        {"{\"productId\":\"kolibo.coin4\"}", "kolibo.coin4 0 renewing false null paused"},
        {"{\"productId\":\"kolibo.coin4\",\"purchaseTime\":\"soon\",\"autoRenewing\":1}",
         "kolibo.coin4 0 renewing false null paused"},
        {"{\"purchaseTime\":1}", " 0 renewing false error resumed"},
        {"{\"productId\":7}", " 0 renewing false error resumed"},
        {"not json", " 0 renewing false error resumed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> got;
        // The listener holds a reference to this row's got, so it has to be removed before the row
        // ends; the next purchase would otherwise write to a vector that is gone.
        const auto* handle = IapMgr::sEventPurchase.add([&got](OVPurchase p, const char* error) {
            got.push_back(p.productId + " " + std::to_string(p.purchaseTime) + " renewing " +
                          (p.autoRenewing ? "true" : "false") + " " + (error != nullptr ? error : "null"));
        });
        // Starting from true makes both outcomes visible: a success leaves the flag alone, a
        // failure clears it.
        QXAD::setIsPausedByApp(true);
        IapMgr::onPurchaseDidSucceed(c.json);
        IapMgr::sEventPurchase.remove(handle);
        // A failure gives the buttons back: the app's own screen is no longer in front.
        ASSERT_EQ(got.size(), 1u);
        got.back() += QXAD::getIsPausedByApp() ? " paused" : " resumed";
        EXPECT_EQ(got, (std::vector<std::string>{c.expected}));
    }
}

TEST(MessengerHandlers, OnlyAnObjectOfPricesReplacesTheTableAndTheStoredList) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    std::vector<bool> fired;
    IapMgr::sEventRequestPrice.add([&fired](bool replaced) { fired.push_back(replaced); });

    Prices defaults = IapMgr::GetAllIapPrices();
    EXPECT_EQ(defaults.size(), 8u);
    EXPECT_EQ(defaults["kolibo.noad"], "$4.99");

    // An empty object counts as bad too. These four and the null below each fire false, which
    // gives the five false entries at the end.
    for (const char* bad : {"{}", "not json", "[1]", "\"$1\""}) {
        IapMgr::onValidateProductDidSucceed(bad);
    }
    IapMgr::onValidateProductDidSucceed(nullptr);
    EXPECT_EQ(IapMgr::GetAllIapPrices(), defaults);
    // The default "none" comes back only while nothing is stored under the key.
    EXPECT_EQ(store->getString("IAPPrices", "none"), "none");

    // The number for kolibo.coin1 is skipped, and of the two prices for kolibo.coin2 the first
    // wins. The new table drops the defaults instead of merging with them, while the store keeps
    // the list's text unaltered.
    const char* list = "{\"kolibo.coin1\":5,\"kolibo.coin2\":\"$1\",\"kolibo.coin2\":\"$2\"}";
    IapMgr::onValidateProductDidSucceed(list);
    EXPECT_EQ(IapMgr::GetAllIapPrices(), (Prices{{"kolibo.coin2", "$1"}}));
    EXPECT_EQ(store->getString("IAPPrices", ""), list);
    EXPECT_EQ(fired, (std::vector<bool>{false, false, false, false, false, true}));
}

TEST(MessengerHandlers, ConsentAnswerIsStoredThenHandedToTheReceiverWhichStays) {
    std::vector<bool> answers;
    // The answer is stored even when no receiver is set.
    AdMgr::onConsentDismissWithResult(true);
    EXPECT_EQ(engine::KeyValueStore::getInstance()->getInt("ad_gdpr", -1), 1);
    AdMgr::sConsentCallback = [&answers](bool granted) { answers.push_back(granted); };
    AdMgr::onConsentDismissWithResult(false);
    AdMgr::onConsentDismissWithResult(true);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST(MessengerHandlers, CrossPromotionCloseRunsItsCallbackOnce) {
    int closes = 0;
    // A close with no callback installed does nothing.
    OcbMgr::onInterstitalDidClose();
    OcbMgr::sInterstitialDidClose = [&closes] {
        ++closes;
        // Installing the next close from inside this one keeps it for the next report.
        OcbMgr::sInterstitialDidClose = [&closes] { closes += 10; };
    };
    OcbMgr::onInterstitalDidClose();
    OcbMgr::onInterstitalDidClose();
    OcbMgr::onInterstitalDidClose();
    // The second report adds 1 and installs the next callback, the third adds 10, and the fourth
    // finds the slot empty.
    EXPECT_EQ(closes, 11);
}

}  // namespace
