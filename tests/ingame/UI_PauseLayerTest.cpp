// The pause layer as a player meets it on a return to the game: its middle (the special offer or the
// title), the sound switch, continue, and the offer's purchase.

#include "ingame/UI_PauseLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textview/ScreenText.h"
#include "frame/AppShell.h"
#include "hall/UI_SettingDialog.h"
#include "shop/IapMgr.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Shows the pause layer with the offer running, ended or bought, then taps its pictures and texts
// and reads the result from the screen, the stored settings and the analytics properties. The
// offer's end and its bought flag live in the game data and have to be set before the layer is
// shown. A second fixture builds on this one and adds a launched application, so that purchase
// results reach both the app's listener and the layer's.
class PauseLayer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    // The special offer runs for that many more seconds.
    static void offerFor(double seconds) { data()->setSpecialBuyTipEndTime(kValentine + seconds); }
    // The title's picture serves as the sign that the title, not the offer, fills the middle.
    static bool titleShows() { return ScreenText::findByPicture("UI/common/biaoti.png") != nullptr; }
};

TEST_F(PauseLayer, TheRunningOfferTakesTheTitlesPlaceAndCountsDownASecondAtATime) {
    offerFor(90.5);
    show<UI_PauseLayer>(false);
    step();
    EXPECT_TRUE(screenShows("Paused"));
    EXPECT_TRUE(screenShows("Special Offer"));
    EXPECT_TRUE(screenShows("+5500"));
    EXPECT_TRUE(ScreenText::findByText("$2.99")) << "the store's default price until it answers";
    EXPECT_TRUE(ScreenText::findByText("01:30")) << screen();
    EXPECT_FALSE(titleShows());
    // About 89.5 seconds are left by now, which would read 01:29, yet 01:30 still stands: the text
    // changes once a whole second has passed since the layer came, not when the remaining time
    // crosses a full second.
    step(0.98);
    EXPECT_TRUE(ScreenText::findByText("01:30"));
    // The steps now add up to a little over one second, so the first change is due.
    step(0.05);
    EXPECT_TRUE(ScreenText::findByText("01:29"));
    step(2.0);
    EXPECT_TRUE(ScreenText::findByText("01:27"));
}

// The bought row has 600 seconds left, which shows that the flag overrides a time still running.
TEST_F(PauseLayer, WithoutARunningOfferTheTitleStays) {
    const struct {
        const char* name;
        double endsIn;  // 0: never started
        bool bought;
    } cases[] = {{"none started", 0.0, false}, {"ended", -1.0, false}, {"bought", 600.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero has to be passed on as it is; adding it to kValentine would make an offer that ends
        // at that moment, not one that never started.
        data()->setSpecialBuyTipEndTime(c.endsIn == 0.0 ? 0.0 : kValentine + c.endsIn);
        data()->setSpecialIsBuyDone(c.bought);
        UI_PauseLayer* layer = show<UI_PauseLayer>(false);
        step();
        EXPECT_TRUE(titleShows());
        EXPECT_FALSE(screenShows("Special Offer"));
        // Without an offer the layer must not be registered for updates at all, which the screen
        // alone couldn't show.
        EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->hasUpdate(layer)) << "no count-down";
        layer->removeFromParent();
        step();
    }
}

TEST_F(PauseLayer, TheSoundSwitchTwiceRestoresTheSettingItsPictureAndThePropertySilently) {
    show<UI_PauseLayer>(false);
    step();
    ASSERT_TRUE(tapPicture("UI/common/sound_1.png"));
    EXPECT_TRUE(ScreenText::findByPicture("UI/common/sound_2.png"));
    // The default passed is the opposite of the value expected, so a setting that was never
    // written fails the check; the read after the second tap does the same with false.
    EXPECT_FALSE(store()->getBool(ZTUtilities::kPlaySoundKey, true));
    EXPECT_FALSE(TAData::getInstance()->common.sound.value());
    ASSERT_TRUE(tapPicture("UI/common/sound_2.png"));
    EXPECT_TRUE(ScreenText::findByPicture("UI/common/sound_1.png"));
    EXPECT_TRUE(store()->getBool(ZTUtilities::kPlaySoundKey, false));
    EXPECT_TRUE(TAData::getInstance()->common.sound.value());
    // Neither tap clicks, not even the one that turns the sound back on.
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
}

TEST_F(PauseLayer, ContinueTellsTheSettingsAndLeavesAndTheSettingsFollowASoundChangeMadeHere) {
    show<UI_SettingDialog>(true, 0.0f);
    step(0.3);
    ASSERT_TRUE(ScreenText::findByPicture("UI/setting/anniu2.png"));
    // Held weakly because continue destroys the layer and the case asks for it afterwards.
    engine::WeakPtr<UI_PauseLayer> pause(show<UI_PauseLayer>(false));
    step();
    ASSERT_EQ(UI_PauseLayer::instance, pause.get());
    ASSERT_TRUE(tapPicture("UI/common/sound_1.png"));
    ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
    // The notification goes out with the tap itself, before a frame passes; the layer's own
    // removal is checked after the step.
    EXPECT_EQ(notificationCount(UI_PauseLayer::kClosedNotification), 1u);
    step();
    EXPECT_FALSE(pause.get());
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    // The settings dialog stood open beneath with anniu2 and now shows anniu4, so it took over the
    // new setting without being reopened.
    EXPECT_TRUE(ScreenText::findByPicture("UI/setting/anniu4.png")) << screen();
    EXPECT_EQ(sounds("sound/button.mp3"), 0u) << "switched off, the click is silent";
}

// Adds a launched application to the pause layer with a running offer, so purchase results can be
// fed to IapMgr and met by the same listeners as in the game. The application is launched before
// the layer is shown.
class PausedOffer : public PauseLayer {
protected:
    void SetUp() override {
        PauseLayer::SetUp();
        // The app's start-up installs its purchase listener; the fixture's scene takes its loading scene's
        // place.
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        engine::Director::getInstance()->replaceScene(scene());
        step();
        // Ten minutes outlast the steps of the cases here, so the offer can't end in the middle of
        // a purchase.
        offerFor(600.0);
        layer_ = engine::WeakPtr<UI_PauseLayer>(show<UI_PauseLayer>(false));
        step();
    }
    // Looks the button up by its picture at each call. The result is null when the picture isn't
    // on screen or doesn't belong to a control button.
    engine::ControlButton* buyButton() {
        return dynamic_cast<engine::ControlButton*>(ScreenText::findByPicture("UI/common/anniuGreen.png"));
    }
    // The application goes with the case, as with its process, and its listeners with it.
    void TearDown() override {
        // The application has to go before the base tears the fixture down, while what its
        // listeners were registered with still stands.
        app_.reset();
        PauseLayer::TearDown();
    }
    std::unique_ptr<AppShell> app_ = std::make_unique<AppShell>();
    engine::WeakPtr<UI_PauseLayer> layer_;
};

TEST_F(PausedOffer, AFailedPurchaseEnablesBuyingAgain) {
    ASSERT_TRUE(tap("$2.99"));
    ASSERT_TRUE(buyButton());
    EXPECT_FALSE(buyButton()->isEnabled());
    // The failure is reported directly to IapMgr, and the layer enables its button within that
    // call, without a frame in between.
    IapMgr::onPurchaseDidFail("kolibo.funpack");
    EXPECT_TRUE(buyButton()->isEnabled());
    step(1.0);
    EXPECT_TRUE(layer_.get());
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
}

TEST_F(PausedOffer, TheBundleMarksTheOfferBoughtAndClosesTheLayerAfterAMoment) {
    const int coins = data()->getCurrentCoins();
    ASSERT_TRUE(tap("$2.99"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    EXPECT_TRUE(data()->getSpecialIsBuyDone());
    // The app and the layer both hear the purchase; if both paid, the difference would be 11000.
    EXPECT_EQ(data()->getCurrentCoins(), coins + 5500) << "credited once, by the app";
    // The two steps bracket the close between 0.85 and 0.95 seconds after the purchase.
    step(0.85);
    EXPECT_TRUE(layer_.get());
    step(0.1);
    EXPECT_FALSE(layer_.get());
    EXPECT_EQ(notificationCount(UI_PauseLayer::kClosedNotification), 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u) << "the buy tap's; the close after it is silent";
}

// The first success uses up the layer's listener whatever the product is. That is why the button
// stays disabled and the bundle bought afterwards doesn't close the layer.
TEST_F(PausedOffer, AnotherProductClosesNothingAndLeavesBuyingOff) {
    ASSERT_TRUE(tap("$2.99"));
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.coin2"));
    step(1.0);
    EXPECT_TRUE(layer_.get());
    EXPECT_FALSE(buyButton()->isEnabled());
    EXPECT_FALSE(data()->getSpecialIsBuyDone());
    // It listens no more: a later bundle purchase is the app's alone.
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.funpack"));
    step(1.0);
    EXPECT_TRUE(layer_.get());
}

}  // namespace
