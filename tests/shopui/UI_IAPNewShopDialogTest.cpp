// The coin shop while ads count as not removed (no Java side): the fullest layout and its packs, the
// bundle bought, a failed purchase, the buy lock, the offer's count-down and the close into the
// free-coins dialog. The layouts with ads removed are in the Java test.

#include "shopui/UI_IAPNewShopDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/CoinShopRules.h"
#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "shop/IapMgr.h"
#include "shop/OVPurchase.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Checks the coin shop with no Java side, where ads count as not removed and so only layouts 1 and
// 2 appear, depending on the bundle's offer. Tests set the offer, open the dialog and tap a
// product's button, then report the store's answer through the shop manager's static callbacks. A
// tap makes the dialog listen for that answer, and a success makes it choose its layout again. The
// offer and the bought flag live in the game data, outside the dialog, so they can change while it
// is open. The last test covers the dialog's static helpers without a fixture.
class CoinShop : public GameFixture {
protected:
    // The bundle's offer runs for that long from the game clock's now.
    static void offerFor(double seconds) { data()->setSpecialBuyTipEndTime(kValentine + seconds); }
    // The 0.4 s lets the dialog finish opening before a test taps it or reads places. The position
    // is where coins should fly once the shop closes.
    UI_IAPNewShopDialog* open(const engine::Vec2& position = engine::Vec2()) {
        UI_IAPNewShopDialog* shop = must(show<UI_IAPNewShopDialog>(position));
        step(0.4);
        return shop;
    }
    // The node on screen showing the picture, and the panel it sits on.
    static engine::Node* picture(const std::string& name) { return engine::ScreenText::findByPicture(name); }
    // For products 1 to 6 only, the ones with a coin picture of their own. That picture is a child
    // of the pack, so the parent's position is the one within the frame.
    static engine::Vec2 packAt(int product) {
        return must(picture("UI/iapnewshop/jinbi" + std::to_string(product) + ".png"))
            ->getParent()
            ->getPosition();
    }
    static engine::Node* panel(const char* name) { return picture(std::string("UI/iapnewshop/") + name); }
    // Taps the buy button of product 1..8 (the button on its pack or panel), as a player would.
    bool buy(int product) {
        // The bundle and the ad removal have no numbered coin picture, so their panels are found
        // by background; a pack is reached through its coins' parent.
        engine::Node* holder =
            product == coinshop::kBundle ? panel("cao1.png")
            : product == coinshop::kNoAds
                ? panel("cao3.png")
                : must(picture("UI/iapnewshop/jinbi" + std::to_string(product) + ".png"))->getParent();
        // Buy buttons carry the product number as their tag. A missing panel or button gives
        // false, as does a tap that nothing claims.
        engine::Node* button = holder ? holder->getChildByTag(product) : nullptr;
        return button && tap(button->convertToWorldSpaceAR(engine::Vec2())).claimed;
    }
};

TEST_F(CoinShop, TheFullestLayoutShowsSixPacksTheBundleAndTheAdRemoval) {
    offerFor(3600);
    UI_IAPNewShopDialog* shop = open();
    EXPECT_EQ(shop->getLayoutNumber(), 1);
    EXPECT_TRUE(picture("UI/iapnewshop/diban_1.png"));
    for (const char* text : {"Shop", "2000",     "6300",       "11000",  "23100", "49000", "85000",
                             "5500", "Fun Pack", "Remove Ads", "5%",     "10%",   "15%",   "20%",
                             "30%",  "45%",      "$1.99",      "$59.99", "$2.99", "$4.99", "01:00:00"}) {
        EXPECT_TRUE(screenShows(text)) << text;
    }
    const float columns[] = {140.0f, 346.0f, 552.0f};
    for (int product = 1; product <= coinshop::kPacks; ++product) {
        const engine::Vec2 at = packAt(product);
        // Three packs to a row: product 5 gives (5 - 1) % 3 = 1, the middle column at 346, and
        // being above 3 it sits in the lower row at 292.
        EXPECT_EQ(at.x, columns[(product - 1) % 3]) << product;
        EXPECT_EQ(at.y, product <= 3 ? 562.0f : 292.0f) << product;
    }
    EXPECT_EQ(must(panel("cao1.png"))->getPosition().y, 800.0f);
    EXPECT_EQ(must(panel("cao3.png"))->getPosition().y, 105.0f);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 2u) << "its own and the dialog base's";
}

TEST_F(CoinShop, TheBundlesTitleIsSmallerInJapanese) {
    offerFor(3600);
    // The shop is opened anew for each language, and the title is looked up by its translated
    // text.
    for (const char* language : {"en", "ja"}) {
        setLanguage(language);
        UI_IAPNewShopDialog* shop = open();
        auto* title = dynamic_cast<engine::Label*>(
            engine::ScreenText::findByText(LocalizedMgr::getLocalizedString("iapnewshop_fun")));
        ASSERT_NE(title, nullptr) << language;
        EXPECT_EQ(title->getFontSize(), std::string(language) == "ja" ? 24.0f : 28.0f) << language;
        shop->removeFromParent();
    }
}

TEST_F(CoinShop, PacksCarryTheirBadgesAndMarks) {
    open();
    const struct {
        int product;
        bool badge;
        const char* mark;
    } cases[] = {{1, false, nullptr},  {2, true, nullptr}, {3, true, "hot.png"},
                 {4, true, "hot.png"}, {5, true, nullptr}, {6, true, "best.png"}};
    for (const auto& c : cases) {
        // The search stays within one pack, because several packs carry the same badge and mark
        // pictures.
        engine::Node* pack =
            must(picture("UI/iapnewshop/jinbi" + std::to_string(c.product) + ".png"))->getParent();
        EXPECT_EQ(engine::ScreenText::findByPicture("UI/iapnewshop/ads.png", pack) != nullptr, c.badge)
            << c.product;
        // The null check comes first, since making a string from a null mark would be undefined; a
        // pack without a mark therefore expects false.
        EXPECT_EQ(engine::ScreenText::findByPicture("hot.png", pack) != nullptr,
                  c.mark && std::string(c.mark) == "hot.png")
            << c.product;
        EXPECT_EQ(engine::ScreenText::findByPicture("best.png", pack) != nullptr,
                  c.mark && std::string(c.mark) == "best.png")
            << c.product;
    }
}

TEST_F(CoinShop, TheBundleBoughtWhileAdsCountAsNotRemovedLeavesThePacksWhereTheyWere) {
    offerFor(3600);
    UI_IAPNewShopDialog* shop = open();
    ASSERT_TRUE(buy(coinshop::kBundle));
    EXPECT_EQ(shop->getSelectedIndex(), coinshop::kBundle);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    // Reports the success as the store would; the dialog marks the bundle as bought, clears its
    // selection and drops to layout 2.
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    step();
    EXPECT_TRUE(data()->getSpecialIsBuyDone());
    EXPECT_EQ(shop->getLayoutNumber(), 2);
    EXPECT_EQ(shop->getSelectedIndex(), 0);
    EXPECT_TRUE(picture("UI/iapnewshop/diban_2.png"));
    EXPECT_FALSE(screenShows("Fun Pack"));
    EXPECT_TRUE(screenShows("Remove Ads"));
    // Layouts 1 and 2 share the same rows, so removing the bundle must not move the packs.
    EXPECT_EQ(packAt(1).y, 562.0f);
    EXPECT_EQ(packAt(6).y, 292.0f);
}

TEST_F(CoinShop, APanelNotBuiltAtOpeningStaysAbsent) {
    UI_IAPNewShopDialog* shop = open();
    EXPECT_EQ(shop->getLayoutNumber(), 2);
    offerFor(3600);  // an offer that begins while the shop is open
    // Any purchase makes the shop choose its layout again, so buying a plain pack is enough to let
    // it notice the new offer.
    ASSERT_TRUE(buy(1));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin1"));
    step();
    // The number follows the running offer and becomes 1, yet the bundle's panel is made only at
    // opening, so its title is still absent.
    EXPECT_EQ(shop->getLayoutNumber(), 1);
    EXPECT_FALSE(screenShows("Fun Pack"));
    EXPECT_EQ(packAt(1).y, 562.0f);
}

TEST_F(CoinShop, AFailureChangesNothingAndTheNextTapListensAgain) {
    offerFor(3600);
    UI_IAPNewShopDialog* shop = open();
    ASSERT_TRUE(buy(coinshop::kBundle));
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    step();
    EXPECT_EQ(shop->getLayoutNumber(), 1);
    // Unlike a success, a failure leaves the tapped product selected.
    EXPECT_EQ(shop->getSelectedIndex(), coinshop::kBundle);
    // Not listening now: a purchase made elsewhere leaves the shop as it is.
    data()->setSpecialIsBuyDone(true);
    // The bundle now counts as bought, but the failure ended the listening, so this success does
    // not lead to a new layout and the bundle stays on screen.
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin2"));
    step();
    EXPECT_TRUE(screenShows("Fun Pack"));
    step(1.0);  // the buy button's lock
    // The tap starts the listening again. The success that follows finds the bought flag set above
    // and gives layout 2.
    ASSERT_TRUE(buy(2));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin2"));
    step();
    EXPECT_EQ(shop->getLayoutNumber(), 2);
    EXPECT_FALSE(screenShows("Fun Pack"));
}

TEST_F(CoinShop, ABuyButtonTakesOneTapASecond) {
    open();
    ASSERT_TRUE(buy(3));
    step(0.5);
    // Half a second after the first tap the button is still locked, so no second sound is heard.
    // The next step brings the total to 1.1 s, past the lock.
    buy(3);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    step(0.6);
    ASSERT_TRUE(buy(3));
    EXPECT_EQ(sounds("sound/button.mp3"), 2u);
}

TEST_F(CoinShop, TheCountDownReachesZeroAndStaysThere) {
    // Opening takes 0.4 s, so the readings fall at about 0.4, 1.4, 2.4 and 5.4 s. The last is well
    // past the offer's end and shows that the count does not go below zero.
    offerFor(2);
    open();
    EXPECT_TRUE(screenShows("00:00:02"));
    step(1.0);
    EXPECT_TRUE(screenShows("00:00:01"));
    step(1.0);
    EXPECT_TRUE(screenShows("00:00:00"));
    step(3.0);
    EXPECT_TRUE(screenShows("00:00:00"));
}

TEST_F(CoinShop, ClosingOpensTheFreeCoinsDialogFlyingToTheShopsPosition) {
    open(engine::Vec2(120.0f, 900.0f));
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    // The shop is still closing after 0.25 s; by 0.4 s it has gone and the new dialog is open.
    step(0.25);
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr) << "only once the close has run";
    step(0.15);
    ASSERT_NE(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getSource(), UI_IAPNewShopDialog::kFreeCoinsSource);
    // The position given to the shop at opening is handed on as the target of the coin flights.
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getFlyTarget(), engine::Vec2(120.0f, 900.0f));
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getLocalZOrder(), UI_IAPNewShopDialog::kFreeCoinsZ);
    EXPECT_EQ(onRunningScene<UI_IAPNewShopDialog>(), nullptr);
}

TEST(CoinShopRules, PurchasesAndTimes) {
    // An id has to match whole and in the same case: "kolibo.coin10" is not taken for coin1, nor
    // is the version in capitals. Index 0 means no known product.
    const struct {
        const char* id;
        int index;
    } purchases[] = {{"kolibo.coin1", 1},
                     {"kolibo.coin6", 6},
                     {"kolibo.funpack", 7},
                     {"kolibo.noad", 8},
                     {"KOLIBO.COIN1", 0},
                     {"kolibo.coin10", 0},
                     {"", 0}};
    for (const auto& c : purchases) {
        EXPECT_EQ(UI_IAPNewShopDialog::getPurchaseToIndex(OVPurchase::build(c.id)), c.index) << c.id;
    }
    // 3725 s is 1 h, 2 min and 5 s. Hours do not wrap at a day and may take three digits, as
    // 360000 s does with 100 h; a negative time reads as zero.
    const struct {
        int seconds;
        const char* text;
    } times[] = {
        {3725, "01:02:05"}, {360000, "100:00:00"}, {59, "00:00:59"}, {0, "00:00:00"}, {-3, "00:00:00"}};
    for (const auto& c : times) {
        EXPECT_EQ(UI_IAPNewShopDialog::setTimeToString(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
