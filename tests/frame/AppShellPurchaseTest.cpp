// The application's credit of a purchase: the coins of each product, flown to the coin icon, and the
// two pay times; a failure changes nothing.

#include "frame/AppShell.h"

#include <gtest/gtest.h>

#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Calls the credit directly with purchases built from a product id, so no store or Java side takes
// part.
class PurchaseCredit : public GameFixture {
protected:
    static OVPurchase purchaseOf(const std::string& productId) { return OVPurchase::build(productId); }
    static const std::string& lastPaid() {
        return TAData::getInstance()->user.setGroup.last_pay_time.value().text();
    }
    static const std::string& firstPaid() {
        return TAData::getInstance()->user.setOnceGroup.first_pay_time.value().text();
    }
    // Coin pictures flying on the running scene.
    size_t flyingCoins() const {
        // Looks at the scene's direct children only; a coin picture deeper in the tree is not
        // counted.
        size_t coins = 0;
        for (engine::Node* child : scene()->getChildren()) {
            coins += engine::ScreenText::textureOf(child) == "UI/start/jinbi.png" ? 1 : 0;
        }
        return coins;
    }
    AppShell app;
};

TEST_F(PurchaseCredit, EachCoinAndBundleProductCreditsItsCoinsAndNoOtherProductDoes) {
    // The last two rows credit nothing: one product that sells no coins and one id outside the
    // list.
    const struct {
        const char* product;
        int coins;
    } products[] = {{"kolibo.coin1", 2000},   {"kolibo.coin2", 6300},  {"kolibo.coin3", 11000},
                    {"kolibo.coin4", 23100},  {"kolibo.coin5", 49000}, {"kolibo.coin6", 85000},
                    {"kolibo.funpack", 5500}, {"kolibo.noad", 0},      {"kolibo.coin7", 0}};
    for (const auto& p : products) {
        // Coins add up over the loop (2000, then 8300 after the second row), so each row compares
        // the difference.
        const int before = data()->getCurrentCoins();
        // The second argument is the error text; null means that the purchase succeeded.
        app.productPurchaseCall(purchaseOf(p.product), nullptr);
        EXPECT_EQ(data()->getCurrentCoins() - before, p.coins) << p.product;
        // The static lookup must agree with what the credit really added.
        EXPECT_EQ(AppShell::getPurchaseToAddGens(purchaseOf(p.product)), p.coins) << p.product;
    }
}

TEST_F(PurchaseCredit, ASuccessStampsBothPayTimesAndFliesTheCoinsToTheCoinIcon) {
    app.productPurchaseCall(purchaseOf("kolibo.coin2"), nullptr);
    EXPECT_EQ(firstPaid(), "2024-02-14 12:00:00");
    EXPECT_EQ(lastPaid(), "2024-02-14 12:00:00");
    // The flight needs frames to appear. Its 15 pictures are a fixed show for this purchase, not
    // one for each of the 6300 coins.
    step(0.1);
    EXPECT_EQ(flyingCoins(), 15u) << screen();
    EXPECT_GE(notificationCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);

    // The first pay time is kept by the analytics SDK; the last one follows every purchase.
    advanceClock(60);
    // A product without coins still moves the last pay time, here by the 60 seconds the clock was
    // advanced.
    app.productPurchaseCall(purchaseOf("kolibo.noad"), nullptr);
    EXPECT_EQ(lastPaid(), "2024-02-14 12:01:00");
}

TEST_F(PurchaseCredit, AFailedOrCancelledPurchaseChangesNothing) {
    // This product would add 85000 coins on success, so a credit that ignored the error text would
    // show at once.
    app.productPurchaseCall(purchaseOf("kolibo.coin6"), "error");
    step(0.1);
    EXPECT_EQ(data()->getCurrentCoins(), 0);
    EXPECT_TRUE(lastPaid().empty());
    EXPECT_TRUE(firstPaid().empty());
    EXPECT_EQ(flyingCoins(), 0u);
}

}  // namespace
