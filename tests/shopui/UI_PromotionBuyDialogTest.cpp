// The timed bundle offer: the period a start opens, the prices, the count-down, and what buying, a
// failed or foreign purchase and closing do and tell the opener.

#include "shopui/UI_PromotionBuyDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "shop/IapMgr.h"
#include "shopui/UI_PromotionBuyDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Runs the timed offer against a stored period, a set clock and purchase results handed straight
// to IapMgr. A test opens the dialog either as a start, which writes a new period, or without one,
// which keeps the stored period. A tap on Buy begins the listening, and a purchase result or the
// close ends it, so each further attempt needs a new tap. The opener records what it is told on
// closing: true while the offer stands, false once the bundle is bought.
struct Opener : UI_PromotionBuyDelegate {
    virtual ~Opener() = default;
    void PromotionBuyCloseCall(const engine::Vec2& at, bool open) override {
        heard.push_back(open);
        where = at;
    }
    std::vector<bool> heard;
    engine::Vec2 where;
};

class TimedOffer : public GameFixture {
protected:
    // Fixes the clock, so that the stored start and end times can be compared with exact values.
    void SetUp() override {
        GameFixture::SetUp();
        setClock(kValentine);
    }
    UI_PromotionBuyDialog* open(bool start, UI_PromotionBuyDelegate* delegate = nullptr) {
        UI_PromotionBuyDialog* dialog = show<UI_PromotionBuyDialog>(engine::Vec2(), start, delegate);
        // Lets the opening run but stays below one second, so the count-down still shows its first
        // value when a test reads it.
        step(0.3);
        return dialog;
    }
    // The caption is a child of the button, so the button is reached through its parent. The
    // result is also false when no such caption or button is on the screen.
    static bool buyEnabled() {
        engine::Node* caption = ScreenText::findByText("Buy");
        auto* button = caption ? dynamic_cast<engine::ControlButton*>(caption->getParent()) : nullptr;
        return button && button->isEnabled();
    }
    // Switches the button on by hand, so that a test can tap Buy again whatever state the last
    // purchase left it in.
    static void enableBuy() {
        engine::Node* caption = ScreenText::findByText("Buy");
        if (auto* button = caption ? dynamic_cast<engine::ControlButton*>(caption->getParent()) : nullptr) {
            button->setEnabled(true);
        }
    }
    static bool showsTime(const std::string& time) { return screenShows(time); }
};

TEST_F(TimedOffer, AStartOpensAPeriodOfTheBundleTimeAndShowsTheOffer) {
    // Set to true first, so that finding false after the opening shows that a start clears the
    // mark of an earlier purchase.
    data()->setSpecialIsBuyDone(true);
    open(true);
    EXPECT_DOUBLE_EQ(data()->getLastSpecialBuyTipTime(), kValentine);
    // 21600 seconds are six hours, which is the 06:00:00 expected on the timer.
    EXPECT_DOUBLE_EQ(data()->getSpecialBuyTipEndTime(), kValentine + 21600);
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
    for (const char* text : {"Special Offer", "$2.99", "Was $5.99", "+5500", "06:00:00", "Buy"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), 0u) << "a layer: no dialog notifications";
    step(1.0);
    EXPECT_TRUE(showsTime("05:59:59")) << screen();
}

TEST_F(TimedOffer, TheCountDownShowsWhatIsLeftAndStopsAtZero) {
    const struct {
        double left;
        const char* first;
        const char* next;
    } cases[] = {
        {0, "00:00", "00:00"}, {3600, "01:00:00", "59:59"}, {300, "05:00", "04:59"}, {1, "00:01", "00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // A stored end of 0 stands for no period at all. The dialog must show 00:00 for it and
        // leave the 0 in place.
        data()->setSpecialBuyTipEndTime(c.left > 0 ? kValentine + c.left : 0.0);
        UI_PromotionBuyDialog* dialog = open(false);
        EXPECT_TRUE(showsTime(c.first)) << screen();
        EXPECT_DOUBLE_EQ(data()->getSpecialBuyTipEndTime(), c.left > 0 ? kValentine + c.left : 0.0)
            << "opening from the hall never extends the period";
        step(1.0);
        EXPECT_TRUE(showsTime(c.next)) << screen();
        step(2.0);
        // More than three seconds have passed by now, so the cases with 0 and 1 second have both
        // run out. The timer must hold at 00:00 instead of going below it.
        if (c.left <= 1) {
            EXPECT_TRUE(showsTime("00:00"));
            EXPECT_NE(dialog->getParent(), nullptr) << "the dialog stays";
        }
        // The old dialog has to be gone before the next case, or its timer text could be found
        // instead of the new one.
        dialog->removeFromParent();
        step();
    }
}

TEST_F(TimedOffer, NoKnownPriceShowsEmptyPrices) {
    // An empty price list leaves the labels without amounts, while the two static getters still
    // answer with their default prices.
    store()->setString("IAPPrices", "{}");
    open(false);
    EXPECT_FALSE(screenShows("$"));
    EXPECT_TRUE(ScreenText::findByText("Was ")) << screen();
    EXPECT_EQ(UI_PromotionBuyDialog::getPrice(), "$2.99");
    EXPECT_EQ(UI_PromotionBuyDialog::getOldPrice(), "$5.99");
}

TEST_F(TimedOffer, AFailedOrForeignPurchaseLeavesTheOfferAndTheNextTapListensAgain) {
    Opener opener;
    open(true, &opener);
    ASSERT_TRUE(tap("Buy"));
    EXPECT_FALSE(buyEnabled());
    // A failure gives the button back at once, without a step in between.
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    EXPECT_TRUE(buyEnabled());

    ASSERT_TRUE(tap("Buy"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin2"));
    step(1.0);
    EXPECT_TRUE(screenShows("Special Offer"));
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
    // The foreign purchase ended the listening; a bundle bought now is not the dialog's.
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    step(1.0);
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
    enableBuy();
    ASSERT_TRUE(tap("Buy"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    EXPECT_TRUE(data()->getSpecialIsBuyDone());
    // Nothing has been told yet, because the dialog closes a moment after the purchase and no step
    // has run since.
    EXPECT_TRUE(opener.heard.empty());
}

TEST_F(TimedOffer, TheBundleClosesTheDialogAfterAMomentAndTellsTheOpenerTheOfferIsOver) {
    Opener opener;
    open(true, &opener);
    ASSERT_TRUE(tap("Buy"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    EXPECT_TRUE(data()->getSpecialIsBuyDone());
    // The purchase is stored at once but the dialog lingers: it is still there after 0.85 and gone
    // by 1.35.
    step(0.85);
    EXPECT_TRUE(screenShows("Special Offer"));
    step(0.5);
    EXPECT_FALSE(screenShows("Special Offer"));
    EXPECT_EQ(opener.heard, std::vector<bool>{false});
    EXPECT_NE(opener.where, engine::Vec2()) << "the timer plate's place";
}

TEST_F(TimedOffer, CloseTellsTheOpenerOnceThatTheOfferStands) {
    Opener opener;
    open(true, &opener);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // The second tap falls into the closing and must change nothing: one sound, and one entry
    // heard by the opener.
    tapPicture(UI_RES_CLOSE);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    step(0.5);
    EXPECT_EQ(opener.heard, std::vector<bool>{true});
    EXPECT_FALSE(screenShows("Special Offer"));
    // Closed, it listens no more.
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
}

}  // namespace
