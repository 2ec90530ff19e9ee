// The special offer: its prices and title, the purchase it starts once per try, the button a failure
// gives back, and the bundle the app credits while the dialog only stays open.

#include "postgame/UI_SpecialBuyDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "frame/AppShell.h"
#include "shop/IapMgr.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

struct Opener : UI_SpecialBuyDelegate {
    virtual ~Opener() = default;
    void SpecialBuyCloseCall() override { ++closes; }
    int closes = 0;
};

class SpecialOffer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        // The app's start-up installs its purchase listener, which credits the bundle; the fixture's scene
        // takes its loading scene's place.
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        engine::Director::getInstance()->replaceScene(scene());
        step();
        dialog_ = engine::WeakPtr<UI_SpecialBuyDialog>(show<UI_SpecialBuyDialog>(engine::Vec2(), &opener_));
        step(0.3);
    }
    void TearDown() override {
        app_.reset();
        GameFixture::TearDown();
    }
    static engine::ControlButton* buyButton() {
        return dynamic_cast<engine::ControlButton*>(ScreenText::findByPicture("UI/specialBuy/buyanniu.png"));
    }
    // Each start of a purchase marks the app as paused by its own activity; the mark is taken back here.
    static bool purchaseStarted() {
        const bool started = QXAD::getIsPausedByApp();
        QXAD::setIsPausedByApp(false);
        return started;
    }
    std::unique_ptr<AppShell> app_ = std::make_unique<AppShell>();
    Opener opener_;
    engine::WeakPtr<UI_SpecialBuyDialog> dialog_;
};

TEST_F(SpecialOffer, ShowsTheBuiltInPricesAndRecordsWhenItWasShown) {
    ASSERT_TRUE(dialog_.get());
    EXPECT_TRUE(screenShows("Special Offer")) << screen();
    EXPECT_TRUE(screenShows("$1.99"));
    EXPECT_TRUE(screenShows("$5.99"));
    EXPECT_DOUBLE_EQ(data()->getLastSpecialBuyTipTime(), kValentine);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    // The store's prices are there for whoever asks; the dialog does not.
    IapMgr::onValidateProductDidSucceed(R"({"kolibo.coin6":"$0.49","kolibo.coin2":"$9.99"})");
    EXPECT_EQ(UI_SpecialBuyDialog::getPrice(), "$0.49");
    EXPECT_EQ(UI_SpecialBuyDialog::getOldPrice(), "$9.99");
    EXPECT_TRUE(screenShows("$1.99"));
}

TEST_F(SpecialOffer, AFailureGivesTheButtonBackAndTheNextBuyListensAnew) {
    purchaseStarted();
    ASSERT_TRUE(tapPicture("UI/specialBuy/buyanniu.png"));
    EXPECT_TRUE(purchaseStarted());
    EXPECT_FALSE(buyButton()->isEnabled());
    tapPicture("UI/specialBuy/buyanniu.png");
    EXPECT_FALSE(purchaseStarted()) << "one purchase per try";
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    EXPECT_TRUE(buyButton()->isEnabled());

    const int coins = data()->getCurrentCoins();
    ASSERT_TRUE(tapPicture("UI/specialBuy/buyanniu.png"));
    EXPECT_TRUE(purchaseStarted());
    // Any product's result is taken as the bundle's.
    IapMgr::onPurchaseDidFail("kolibo.coin2");
    EXPECT_TRUE(buyButton()->isEnabled());
    ASSERT_TRUE(tapPicture("UI/specialBuy/buyanniu.png"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    EXPECT_EQ(data()->getCurrentCoins(), coins + 5500) << "credited once, by the app";
    step(1.0);
    EXPECT_TRUE(dialog_.get()) << "it stays open";
    EXPECT_FALSE(buyButton()->isEnabled());
    // It listens no more.
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    EXPECT_FALSE(buyButton()->isEnabled());
    EXPECT_EQ(opener_.closes, 0);
}

TEST_F(SpecialOffer, AResultAfterTheCloseChangesNothingAndTheOpenerIsNeverTold) {
    ASSERT_TRUE(tapPicture("UI/specialBuy/buyanniu.png"));
    ASSERT_TRUE(tapPicture("UI/common/x.png"));
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    step(0.4);
    EXPECT_FALSE(dialog_.get());
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    step();
    EXPECT_EQ(opener_.closes, 0);
}

}  // namespace
