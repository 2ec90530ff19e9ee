// The pause dialog on a return from the background, and the three app-level pop-ups nothing opens.

#include "frame/VoUIMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ingame/UI_PauseLayer.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class AppPopUps : public GameFixture {
protected:
    static VoUIMgr* ui() { return VoUIMgr::getGameInstance(); }
    // The kinds of the running scene's children at that z-order.
    std::string kindsAt(int z) const {
        // Only direct children are looked at, and their kinds are joined by single spaces.
        // Comparing the result with one name therefore also proves there is one dialog: two would
        // read "UI_PauseLayer UI_PauseLayer".
        std::string kinds;
        for (engine::Node* child : scene()->getChildren()) {
            if (child->getLocalZOrder() == z) {
                kinds += std::string(kinds.empty() ? "" : " ") + child->kindName();
            }
        }
        return kinds;
    }
};

TEST_F(AppPopUps, ThePauseDialogComesATenthOfASecondLaterWithTheFlag) {
    // Both flag values run on the same scene. The tap at the end of each pass closes the dialog,
    // so the second pass starts with a null instance again.
    for (bool withInterstitial : {true, false}) {
        SCOPED_TRACE(withInterstitial);
        ui()->shouPauseLayer(withInterstitial);
        step(0.08);
        EXPECT_EQ(UI_PauseLayer::instance, nullptr);
        step(0.02);
        ASSERT_NE(UI_PauseLayer::instance, nullptr);
        EXPECT_EQ(kindsAt(VoUIMgr::kPauseZ), "UI_PauseLayer");
        EXPECT_EQ(UI_PauseLayer::instance->getWithInterstitial(), withInterstitial);
        EXPECT_TRUE(screenShows("Paused")) << screen();
        ASSERT_TRUE(tapPicture("UI/exit/PAUSE.png"));
        step();
        EXPECT_EQ(UI_PauseLayer::instance, nullptr);
    }
}

TEST_F(AppPopUps, TwoQuickCallsOrACallOverAnOpenDialogGiveOneDialog) {
    ui()->shouPauseLayer(false);
    // The second call comes halfway through the first one's 0.1 s delay, and the 0.2 s after it
    // outlasts the delay counted from either call.
    step(0.05);
    ui()->shouPauseLayer(true);
    step(0.2);
    EXPECT_EQ(kindsAt(VoUIMgr::kPauseZ), "UI_PauseLayer");
    EXPECT_TRUE(UI_PauseLayer::instance->getWithInterstitial()) << "the last call's flag holds";

    // The open dialog was made with true and this call passes false, so the manager's remembered
    // flag and the dialog's own may differ from here on.
    ui()->shouPauseLayer(false);
    step(0.2);
    EXPECT_EQ(kindsAt(VoUIMgr::kPauseZ), "UI_PauseLayer");
    EXPECT_FALSE(ui()->getPauseWithInterstitial()) << "remembered for the next dialog all the same";
}

TEST_F(AppPopUps, TheUncalledPopUpsGoOnTheRunningScene) {
    const struct {
        void (VoUIMgr::*show)();
        const char* kind;
    } popUps[] = {
        {&VoUIMgr::ShowRateUs, "UI_RateDialog"},
        {&VoUIMgr::showRemoveAdAlertPanel, "UI_RemoveAdsDialog"},
        {&VoUIMgr::ShowFlipCardLayer, "UI_FlipCardLayer"},
    };
    for (const auto& popUp : popUps) {
        (ui()->*popUp.show)();
        // Searched for instead of compared: pop-ups from earlier passes are not removed and share
        // this z-order, so by the third pass the string can hold several names.
        EXPECT_NE(kindsAt(VoUIMgr::kPopUpZ).find(popUp.kind), std::string::npos) << popUp.kind;
    }
}

// Without the fixture there is no scene to add to. The three pop-up calls must simply return,
// while the pause dialog is delayed and needs the 0.2 s of frames below before its absence means
// anything.
TEST(AppPopUpsWithoutAScene, AddNothing) {
    VoUIMgr* ui = VoUIMgr::getGameInstance();
    ui->ShowRateUs();
    ui->showRemoveAdAlertPanel();
    ui->ShowFlipCardLayer();
    ui->shouPauseLayer(false);
    for (int i = 0; i < 12; ++i) {
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    EXPECT_EQ(UI_PauseLayer::instance, nullptr);
}

}  // namespace
