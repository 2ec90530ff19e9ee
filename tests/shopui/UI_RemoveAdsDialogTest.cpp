// The remove-ads prompt: removing buys nothing, it closes and then opens the free-coins dialog once;
// closing opens nothing.

#include "shopui/UI_RemoveAdsDialog.h"

#include <gtest/gtest.h>

#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Taps the remove-ads prompt and watches what opens afterwards through the static
// UI_FreeCoinsDialog::instance, which is null as long as no such dialog exists. Tapping the remove
// picture first runs the prompt's close, and the free-coins dialog follows when that has ended;
// the close picture ends the prompt alone.
class RemoveAds : public GameFixture {};

TEST_F(RemoveAds, RemoveOpensTheFreeCoinsDialogOnceTheCloseHasRun) {
    show<UI_RemoveAdsDialog>();
    step(0.3);
    ASSERT_TRUE(tapPicture("UI/removeads/REMOVE.png"));
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    // Together with the next step this brackets the opening: nothing after 0.25, the dialog there
    // by 0.35.
    step(0.25);
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    step(0.1);
    ASSERT_NE(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_EQ(UI_FreeCoinsDialog::instance->getLocalZOrder(), UI_RemoveAdsDialog::kFreeCoinsZ);
    EXPECT_FALSE(screenShows("removeADS.png"));
}

TEST_F(RemoveAds, CloseOpensNothingAndNoCountsAreTold) {
    show<UI_RemoveAdsDialog>();
    step(0.3);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.5);
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "not a dialog: no pop sound";
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), 0u);
}

TEST_F(RemoveAds, EveryTouchIsClaimedFarFromItsPanelToo) {
    show<UI_RemoveAdsDialog>();
    step(0.3);
    // A corner, a point near the upper or lower edge and the middle: the prompt claims touches
    // over the whole screen, so they do not pass to what lies beneath.
    for (const engine::Vec2& at :
         {engine::Vec2(5.0f, 5.0f), engine::Vec2(375.0f, 1300.0f), engine::Vec2(375.0f, 667.0f)}) {
        EXPECT_TRUE(tap(at).claimed) << at.x << ", " << at.y;
    }
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
}

TEST_F(RemoveAds, RemoveTappedTwiceOpensOneFreeCoinsDialog) {
    show<UI_RemoveAdsDialog>();
    step(0.3);
    ASSERT_TRUE(tapPicture("UI/removeads/REMOVE.png"));
    tapPicture("UI/removeads/REMOVE.png");
    step(0.35);
    // Counted among the scene's children, since the instance pointer can name only one dialog and
    // would not reveal a second.
    size_t opened = 0;
    for (engine::Node* child : runningSceneChildren()) {
        opened += dynamic_cast<UI_FreeCoinsDialog*>(child) ? 1 : 0;
    }
    EXPECT_EQ(opened, 1u);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

}  // namespace
