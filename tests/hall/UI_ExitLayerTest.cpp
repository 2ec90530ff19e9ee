// The exit layer as a player meets it after the back key: its heading and buttons, its middle, what
// continue and exit do, and the dialog notifications it posts itself.

#include "hall/UI_ExitLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameDelegate.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "services/VoPush.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Runs the exit layer inside the fixture's scene and checks what a player would see, hear and
// lose. open() builds it through the creator and puts it on the scene, and from there a test taps
// its buttons by their text or calls removeLayer() as the back key does. The heading is found by
// its text in the current language, so the language has to be set before open(). The outcome is
// read from counts of sounds and notifications, the stored data and UI_ExitLayer::instance.
class ExitLayer : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    UI_ExitLayer* open() {
        auto* layer = dynamic_cast<UI_ExitLayer*>(UI_Creator::createExitLayer());
        if (layer) {
            scene()->addChild(layer, 594);
        }
        step();
        return layer;
    }
    static const engine::Label* heading() {
        return dynamic_cast<const engine::Label*>(
            ScreenText::findByText(LocalizedMgr::getLocalizedString("exit_exitgame")));
    }
    // How far above the title picture's centre the heading's bottom stands.
    static float headingAboveTitle() {
        // With no heading on screen the result is -1, which none of the expected heights can
        // equal, so a missing heading fails the comparison instead of crashing.
        const engine::Node* label = heading();
        return label ? label->getWorldShownBox().getMinY() - kSizeDevice.height * 788.0f / 1334.0f : -1.0f;
    }
};

TEST_F(ExitLayer, TheHeadingIsSmallerInSpanishAndGermanOnly) {
    // The whole language code decides the size: "de" gets 36, while "de-AT" keeps the 42 of the
    // other languages.
    const struct {
        const char* language;
        float size;
    } cases[] = {{"es", 36.0f}, {"de", 36.0f},    {"en", 42.0f},
                 {"ja", 42.0f}, {"pt-BR", 42.0f}, {"de-AT", 42.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        UI_ExitLayer* layer = open();
        ASSERT_TRUE(heading()) << screen();
        EXPECT_EQ(heading()->getFontSize(), c.size);
        EXPECT_FALSE(heading()->hasOutline());
        // The layer goes before the next case, so that heading() cannot find the one just checked.
        layer->removeLayer();
        step();
    }
}

TEST_F(ExitLayer, ItPostsTheDialogNotificationsItselfAndPlaysNoPopSound) {
    // The weak pointer turns null once the layer is destroyed, which shows that closing it leaves
    // nothing holding it.
    engine::WeakPtr<UI_ExitLayer> layer(open());
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), 1u);
    EXPECT_EQ(UI_ExitLayer::instance, layer.get());
    EXPECT_TRUE(screenShows("Exit the game?"));
    EXPECT_TRUE(screenShows("Continue"));
    EXPECT_TRUE(screenShows("Exit"));
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u);
    ASSERT_TRUE(tap("Continue"));
    EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), 1u);
    EXPECT_FALSE(layer.get());
    EXPECT_EQ(UI_ExitLayer::instance, nullptr);
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    EXPECT_EQ(notificationCount("NOTIFICATION_CLOSEPAUSEDIALOG"), 0u) << "continue posts nothing of its own";
}

TEST_F(ExitLayer, TheSecondBackPressClosesItSilently) {
    engine::WeakPtr<UI_ExitLayer> layer(open());
    layer.get()->removeLayer();
    EXPECT_FALSE(layer.get());
    EXPECT_EQ(sounds("sound/button.mp3"), 0u);
    EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), 1u);
}

TEST_F(ExitLayer, TheHeadingStandsHigherOverTheOffer) {
    open();
    EXPECT_FLOAT_EQ(headingAboveTitle(), kSizeDevice.height * 281.0f / 1334.0f);
    EXPECT_TRUE(ScreenText::findByPicture("UI/common/biaoti.png"));
    UI_ExitLayer::instance->removeLayer();

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05 below and 01:02:04 after
    // one more second. The end time is set before open(), so the new layer is built with the
    // offer.
    data()->setSpecialBuyTipEndTime(kValentine + 3725.0);
    open();
    EXPECT_TRUE(screenShows("Special Offer"));
    EXPECT_TRUE(ScreenText::findByText("01:02:05")) << "hours from one hour up";
    EXPECT_FALSE(ScreenText::findByPicture("UI/common/biaoti.png"));
    EXPECT_FLOAT_EQ(headingAboveTitle(), kSizeDevice.height * 301.0f / 1334.0f);
    step(1.0);
    EXPECT_TRUE(ScreenText::findByText("01:02:04"));
}

TEST_F(ExitLayer, ExitKeepsWhatMustOutliveTheAppAndEndsItATenthOfASecondLater) {
    // The value sits in a static of the game until exit; reading 321 back from data() below proves
    // that the tap on Exit saved it.
    GameDelegate::countBoxRemainTime = 321.0f;
    open();
    const int pausesBefore = store()->getInt(VoPush::kPauseTimesKey, 0);
    ASSERT_TRUE(tap("Exit"));
    // A second tap during the wait must change nothing: one sound, one more pause and one pending
    // exit.
    tap("Exit");
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
    EXPECT_EQ(store()->getInt(VoPush::kPauseTimesKey, 0), pausesBefore + 1)
        << "the push bookkeeping of a pause";
    EXPECT_FLOAT_EQ(data()->getCountBoxRemainTime(), 321.0f);
    EXPECT_EQ(pendingKeys(UI_ExitLayer::instance), std::vector<std::string>{UI_ExitLayer::kExitKey});
    // Half of the tenth has passed here, so the app still runs; the four frames below carry it
    // past the end.
    step(0.05);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    stepFrames(4);  // frames stop once it has ended
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

}  // namespace
