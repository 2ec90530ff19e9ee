// The common tip dialog as a player meets it: read and tapped through the text view, in two languages;
// what its closing tells its opener and the revive layer.

#include "dialogs/UI_CommonTipDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/UI_CommonTipDelegate.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "eventExSubscription.h"
#include "ingame/UI_ResueLayer.h"
#include "shop/AdMgr.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;

class TipDialog : public GameFixture {};

struct OkCounter : UI_CommonTipDelegate {
    virtual ~OkCounter() = default;
    void OKCall() override { ++calls; }
    int calls = 0;
};

TEST_F(TipDialog, HowToPlayReadsInTheLanguageAndPlayClosesItOnceItsAnimationHasRun) {
    const struct {
        const char* language;
        const char* title;
        const char* message;
        const char* button;
    } languages[] = {
        {"en", "Tips", "Tap equal numbers", "Play"},
        {"de", "Hinweis", "Paare: gleiche Zahlen", "Spielen"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        setLanguage(language.language);
        OkCounter opener;
        UI_CommonTipDialog* dialog = show<UI_CommonTipDialog>(1);
        ASSERT_TRUE(dialog);
        dialog->setDelegate(&opener);
        step(0.3);
        EXPECT_TRUE(screenShows(language.title)) << screen();
        EXPECT_TRUE(screenShows(language.message));
        EXPECT_FALSE(screenShows("commontip_"));

        const size_t closesBefore = notificationCount(EVENT_DIALOG_CLOSE);
        ASSERT_TRUE(tap(language.button));
        // A second tap while the dialog closes does nothing.
        step(0.1);
        tap(language.button);
        step(0.15);
        EXPECT_EQ(opener.calls, 0) << "the opener hears of it once the close has run";
        EXPECT_TRUE(screenShows(language.title));
        step(0.1);
        EXPECT_EQ(opener.calls, 1);
        EXPECT_FALSE(screenShows(language.title)) << screen();
        EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), closesBefore + 1);
    }
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 2u);
    EXPECT_EQ(sounds("sound/button.mp3"), 2u);
}

TEST_F(TipDialog, TheCloseButtonClosesHowToPlayWithoutTellingTheOpener) {
    OkCounter opener;
    show<UI_CommonTipDialog>(1)->setDelegate(&opener);
    step(0.3);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    tap("Play");
    step(0.35);
    EXPECT_FALSE(screenShows("Tips"));
    EXPECT_EQ(opener.calls, 0);
}

TEST_F(TipDialog, NoVideoClosingResumesTheReviveLayerUnlessFreeCoinsAreOpen) {
    const struct {
        bool revive;
        bool freeCoins;
        bool resumed;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "revive " << c.revive << ", free coins " << c.freeCoins);
        UI_ResueLayer* revive = c.revive ? show<UI_ResueLayer>() : nullptr;
        if (revive) {
            step(0.35);  // its clock starts with the end of its pop-in; the no-video tip stopped it
            revive->pauseTimer();
        }
        UI_FreeCoinsDialog* freeCoins =
            c.freeCoins ? show<UI_FreeCoinsDialog>(8, -1, engine::Vec2()) : nullptr;
        show<UI_CommonTipDialog>(0);
        step(0.3);
        EXPECT_TRUE(screenShows("No video available right now"));
        ASSERT_TRUE(tap("OK"));
        if (revive) {
            EXPECT_FALSE(revive->isTimerRunning()) << "not before the close has run";
        }
        step(0.35);
        EXPECT_FALSE(screenShows("No video available right now"));
        if (revive) {
            EXPECT_EQ(revive->isTimerRunning(), c.resumed);
            revive->removeFromParent();
        }
        if (freeCoins) {
            freeCoins->removeFromParent();
        }
        step();
        EXPECT_EQ(UI_ResueLayer::instance, nullptr);
        EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    }
}

// What outlives a dialog (an ad's close event, a timer's callback) finds it gone once it has closed.
TEST_F(TipDialog, CallbacksThatOutliveTheClosedDialogFindItGone) {
    UI_CommonTipDialog* dialog = show<UI_CommonTipDialog>(0);
    int heard = 0;
    dialog->keepUntilExit(eventExSubscription<AdMgr::AdEvent::Listener>(
        AdMgr::sEventAdDidClose,
        [dialog, &heard](AdTypes, std::string, std::string) { heard += dialog->getType() == 0 ? 1 : 100; }));
    int guarded = 0;
    const auto later = [handle = engine::WeakPtr<UI_CommonTipDialog>(dialog), &guarded] {
        if (UI_CommonTipDialog* open = handle.get()) {
            guarded += open->getType() == 0 ? 1 : 100;
        }
    };
    AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, "", "");
    later();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(guarded, 1);

    step(0.3);
    ASSERT_TRUE(tap("OK"));
    {
        // Held past its close, as an owner of it might: it has left the scene but is not freed yet.
        engine::RefPtr<UI_CommonTipDialog> held(dialog);
        step(0.35);
        ASSERT_FALSE(dialog->isRunning());
        AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, "", "");
        EXPECT_EQ(heard, 1) << "the subscription ended when the dialog left the scene, not when it is freed";
    }
    step();  // the frame in which the closed dialog is let go
    AdMgr::sEventAdDidClose.onTrigger(AdTypes::Interstitial, "", "");
    later();
    EXPECT_EQ(heard, 1) << "the subscription ended when the dialog left the scene";
    EXPECT_EQ(guarded, 1) << "the handle reads empty";
}

// Opened as the no-video paths open it, through the shared helper.
TEST_F(TipDialog, TheOpenDialogSwallowsTapsMeantForTheScreenBehind) {
    ZTUtilities::ShowTipDialog(0);
    step(0.3);
    const engine::Input::Report report = tap(engine::Vec2(20.0f, 20.0f));
    ASSERT_FALSE(report.claimerNodes.empty());
    EXPECT_STREQ(report.claimerNodes.front()->kindName(), "ZTPopLayer");
    EXPECT_TRUE(screenShows("No video available right now"))
        << "the modal layer does not dismiss it" << screen();
}

}  // namespace
