// The star box's progress view: what a box may hold while a shop background is still to be won, the
// stars still missing in a line as wide as the language needs, and play, which leaves for a new game.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameScene.h"
#include "hall/UI_HallScene.h"
#include "postgame/UI_StarBoxDialog.h"
#include "tests/postgame/ResultOpeners.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using resultopeners::BoxOpener;
using testsupport::GameFixture;

// Both arguments of the dialog matter here: false opens the progress view, and the opener, where
// there is one, counts closes and claims. The saved data set below decides which texts the view
// shows.
class StarBoxProgress : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        data()->SetGuided(true);
        data()->setOpenStarBoxTimes(1);
        // One star held against a box of four leaves three missing, which is where the " 3 " in
        // the first two tests comes from. Another value here changes the text they look for.
        data()->setStarPreNum(1);
    }
};

TEST_F(StarBoxProgress, TheBubbleShowsWhileABackgroundIsToBeWonAndTheLineCountsTheMissingStars) {
    // In the first round background 3 is owned and 1, 2, 4 and 5 are not, so owning some of them
    // must not hide the bubble. The second round owns all five. Each round sets all five flags, so
    // neither relies on saved data left from before.
    for (bool allOwned : {false, true}) {
        SCOPED_TRACE(allOwned);
        for (int background = 1; background <= 5; ++background) {
            data()->setShopBgPurchased(background, allOwned || background == 3);
        }
        BoxOpener opener;
        engine::WeakPtr<UI_StarBoxDialog> box(show<UI_StarBoxDialog>(&opener, false));
        step(0.3);
        EXPECT_TRUE(screenShows("Star Box"));
        EXPECT_TRUE(ScreenText::findByPicture("UI/starbox/guang.png"));
        EXPECT_EQ(ScreenText::findByPicture("UI/starbox/qipao.png") != nullptr, !allOwned) << screen();
        EXPECT_EQ(ScreenText::findByPicture("UI/starbox/pic.png") != nullptr, !allOwned);
        EXPECT_EQ(ScreenText::findByPicture("UI/starbox/jinbiicon.png") != nullptr, !allOwned);
        EXPECT_EQ(screenShows("Album"), !allOwned);
        EXPECT_EQ(ScreenText::findByText("or") != nullptr, !allOwned) << "the choice, alone";
        EXPECT_TRUE(screenShows("Collect"));
        EXPECT_TRUE(screenShows(" 3 ")) << "one star of four";
        EXPECT_TRUE(screenShows("more stars to open the box"));
        EXPECT_TRUE(screenShows("Play"));
        EXPECT_FALSE(screenShows("Claim"));
        EXPECT_EQ(data()->getStarPreNum(), 1) << "the view grants nothing";
        // The box has to leave the scene before the next round, or its texts would still be found
        // there. Removing it by hand also counts as a close, and the opener is new in each round,
        // so its count is exactly 1.
        box.get()->removeFromParent();
        EXPECT_EQ(opener.closed, 1);
    }
}

TEST_F(StarBoxProgress, TheMissingStarsLineIsWiderInMalayAndRussian) {
    const struct {
        const char* language;
        float width;
    } cases[] = {{"ms", 660.0f}, {"ru", 650.0f}, {"en", 600.0f}, {"de", 600.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        engine::WeakPtr<UI_StarBoxDialog> box(show<UI_StarBoxDialog>(nullptr, false));
        step();
        // The wording changes with the language, so the line is found by the part that stays the
        // same, the number with its blanks.
        engine::Node* line = ScreenText::findByText(" 3 ", nullptr, ScreenText::Match::Contains);
        ASSERT_TRUE(line) << screen();
        EXPECT_FLOAT_EQ(line->getContentSize().width, c.width);
        // Without this the next language's search could match the line of the box before it.
        box.get()->removeFromParent();
    }
}

TEST_F(StarBoxProgress, PlayLeavesTheHallForANewGameAndTheOpenerHearsOfTheCloseOnce) {
    engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
    step(0.5);
    ASSERT_TRUE(UI_HallScene::instance);
    BoxOpener opener;
    ASSERT_TRUE(ZTUtilities::addToRunningScene(UI_StarBoxDialog::create(&opener, false)));
    step(0.3);
    // Clicks may have been played already, so the test compares against this count and not against
    // zero.
    const size_t clicks = sounds("sound/button.mp3");
    ASSERT_TRUE(tap("Play"));
    // The result of the second tap is left open on purpose. What counts is that two quick taps
    // give one click and one close.
    tap("Play");
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    step(0.4);
    EXPECT_EQ(opener.closed, 1);
    EXPECT_EQ(opener.claimed, 0);
    step(1.0);
    // The game scene is accepted either on the running scene or as the running scene itself.
    EXPECT_TRUE(onRunningScene<GameScene>() ||
                dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()))
        << screen();
    // Checked again after the scene change, since tearing down the hall must not report the close
    // a second time.
    EXPECT_EQ(opener.closed, 1);
}

}  // namespace
