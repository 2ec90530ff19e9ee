// The free-coins dialog without the Java side: what it shows, the level its ads are counted for, how it
// closes and whom it tells, and that with no ad at all it offers the no-video tip and stays usable.

#include "shopui/UI_FreeCoinsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "ingame/UI_ResueLayer.h"
#include "shopui/UI_FreeCoinsDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

// Writes down each closing message as "code tag", so one comparison covers the values and how
// often they came. The dialog is given its address, so an observer has to live until the close has
// been reported.
struct Observer : UI_FreeCoinsDelegate {
    virtual ~Observer() = default;
    void FreeCoinsClosed(int code, const std::string& tag) override {
        heard.push_back(std::to_string(code) + " " + tag);
    }
    std::vector<std::string> heard;
};

class FreeCoins : public GameFixture {
protected:
    // The default of -1 is the "no level given" case. A failed creation is passed back as null
    // without being added to the scene, so a test can check for it.
    UI_FreeCoinsDialog* open(int level = -1) {
        auto* dialog =
            static_cast<UI_FreeCoinsDialog*>(UI_Creator::createFreeCoinsDialog(8, level, engine::Vec2()));
        if (dialog) {
            scene()->addChild(dialog, kDialogZ);
        }
        step(0.3);
        return dialog;
    }
    // Climbs from the caption to its button. If none is found it records a failure together with
    // the screen's content, so a false from a missing button is not mistaken for a disabled one.
    static bool freeEnabled() {
        engine::Node* node = engine::ScreenText::findByText("Free");
        for (; node; node = node->getParent()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(node)) {
                return button->isEnabled();
            }
        }
        ADD_FAILURE() << "no Free button\n" << screen();
        return false;
    }
};

// Four games played give level 4 + 2 = 6 when none is passed in, while a given 11 is used
// unchanged. The source 8 is the number that open() hands to the creator.
TEST_F(FreeCoins, ShowsTheOfferAndCountsItsAdsForTheGamesPlayedPlusTwo) {
    data()->setPlayTimes(4);
    UI_FreeCoinsDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(UI_FreeCoinsDialog::instance, dialog);
    for (const char* text : {"Free Coins", "Watch a video to get a reward!", "+100", "Free"}) {
        EXPECT_TRUE(screenShows(text)) << text << "\n" << screen();
    }
    EXPECT_EQ(dialog->getLevel(), 6);
    EXPECT_EQ(dialog->getSource(), 8);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    // The first dialog has to go before the second is opened, so that the level read next belongs
    // to a dialog of its own.
    dialog->removeFromParent();
    EXPECT_EQ(open(11)->getLevel(), 11) << "a level of 1 or more is kept";
}

// The language code must match as a whole: "jam" begins with "ja" and still gets 38. The shrinking
// overflow applies to every language, so a long translation is reduced to fit its box.
TEST_F(FreeCoins, OnlyJapaneseTakesTheSmallerMessage) {
    const struct {
        const char* code;
        float size;
    } cases[] = {{"ja", 34.0f}, {"en", 38.0f}, {"de", 38.0f}, {"jam", 38.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setLanguage(c.code);
        UI_FreeCoinsDialog* dialog = open();
        // The text changes with the language, so it is looked up by its key, and the search is
        // limited to this dialog.
        auto* message = dynamic_cast<engine::Label*>(
            engine::ScreenText::findByText(LocalizedMgr::getLocalizedString("prize_watch"), dialog));
        ASSERT_NE(message, nullptr) << screen();
        EXPECT_EQ(message->getFontSize(), c.size);
        EXPECT_EQ(message->getOverflow(), engine::Label::Overflow::Shrink);
        dialog->removeFromParent();
        step();
    }
}

// The closing runs in order: the tap plays the sound, the animation follows, and only then is the
// observer told and the revive offer's clock started again. Pausing the clock first makes that
// restart visible.
TEST_F(FreeCoins, TheCloseTellsTheObserverOnceAndLetsTheReviveOfferCountAgain) {
    UI_ResueLayer* revive = show<UI_ResueLayer>();
    step(0.35);  // its clock starts with the end of its pop-in
    revive->pauseTimer();
    UI_FreeCoinsDialog* dialog = open();
    Observer observer;
    dialog->setDelegate(&observer);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // A second tap while the dialog is already closing. The single sound and the single observer
    // entry below show that it has no effect.
    tapPicture(UI_RES_CLOSE);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_TRUE(observer.heard.empty()) << "not before the close animation has run";
    EXPECT_FALSE(revive->isTimerRunning());
    step(0.5);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"5 call"}));
    EXPECT_TRUE(revive->isTimerRunning());
    EXPECT_EQ(UI_FreeCoinsDialog::instance, nullptr);
    EXPECT_FALSE(screenShows("Free Coins"));
}

// The tip opens on top of the dialog and its OK closes only the tip. The revive offer's clock must
// stay stopped then, because the free-coins dialog is still open and restarts it with its own
// close.
TEST_F(FreeCoins, WithoutAnyAdTheNoVideoTipOpensOverItAndFreeStaysOn) {
    UI_ResueLayer* revive = show<UI_ResueLayer>();
    step(0.35);  // its clock starts with the end of its pop-in
    revive->pauseTimer();
    open();
    ASSERT_TRUE(tap("Free"));
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    step(0.3);
    EXPECT_TRUE(screenShows("No video available right now. Please try again later.")) << screen();
    EXPECT_TRUE(freeEnabled());
    ASSERT_TRUE(tap("OK"));
    step(0.5);
    EXPECT_FALSE(screenShows("No video available right now"));
    EXPECT_FALSE(revive->isTimerRunning()) << "the tip leaves the revive offer to the free-coins dialog";
    EXPECT_TRUE(screenShows("Free Coins"));
    EXPECT_TRUE(freeEnabled());
    EXPECT_EQ(data()->getCurrentCoins(), 0);
}

// The button behind lies at depth 1, below the dialog's kDialogZ, and is tapped at its own
// position. Its handler would set the flag if the touch went through the dialog.
TEST_F(FreeCoins, TheTouchesOfTheScreenBehindAreSwallowed) {
    bool reached = false;
    engine::ControlButton* behind =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    behind->addHandler(engine::ControlEvent::TouchUpInside,
                       [&reached](engine::Ref*, engine::ControlEvent) { reached = true; });
    behind->setPosition(engine::Vec2(60.0f, 60.0f));
    scene()->addChild(behind, 1);
    open();
    tap(engine::Vec2(60.0f, 60.0f));
    EXPECT_FALSE(reached);
}

}  // namespace
