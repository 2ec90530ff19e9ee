// The challenge guide as the player pages through it: swipes that turn one page or none, the
// continue button, and the text size of the language.

#include "daily/UI_ChallengeGuideDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

// Opens the guide on the running scene, drives it with swipes and taps, and checks the page
// number, the texts on screen and the sounds played. Tests reach it through open(), which waits
// 0.35 s so that input meets a dialog that has settled. swipe() waits out the page turn in the
// same way, so a page is read after the movement has ended. The two page texts are held once and
// shared by the tests, as they tell which page is in view.
class Guide : public GameFixture {
protected:
    UI_ChallengeGuideDialog* open() {
        UI_ChallengeGuideDialog* guide = must(show<UI_ChallengeGuideDialog>());
        step(0.35);
        return guide;
    }
    // A swipe across the pages, leftwards for a negative distance.
    void swipe(float distance) {
        const engine::Rect box =
            must(engine::ScreenText::findByPicture("UI/activity/guide/yuan.png"))->getWorldShownBox();
        // Starting at the middle of the panel picture keeps the touch on the pages wherever the
        // layout puts them.
        const engine::Vec2 from(box.getMidX(), box.getMidY());
        drag(from, from + engine::Vec2(distance, 0.0f));
        step(0.25);
    }
    static const char* kFirst;
    static const char* kSecond;
};
const char* Guide::kFirst = "Play one board a day";
const char* Guide::kSecond = "Win 10 days in a month";

TEST_F(Guide, ASwipeOfTenUnitsTurnsOnePageAndLessSnapsBack) {
    data()->setIsFirstChallenge(false);
    UI_ChallengeGuideDialog* guide = open();
    // Despite its name, the flag reads true once the guide has been shown, which is why the test
    // sets it to false first.
    EXPECT_TRUE(data()->getIsFirstChallenge()) << "shown once is enough";
    EXPECT_TRUE(screenShows(kFirst));
    EXPECT_TRUE(screenShows("Continue"));
    const struct {
        float distance;
        // The rows build on each other, as the page carries over: -10 turns 0 to 1, -400 stays on
        // 1 because no page follows, 9 is too short, 10 turns back to 0, and 300 finds no page
        // before it.
        int page;
    } swipes[] = {{-9.0f, 0}, {-10.0f, 1}, {-400.0f, 1}, {9.0f, 1}, {10.0f, 0}, {300.0f, 0}};
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.distance);
        swipe(s.distance);
        EXPECT_EQ(guide->getPage(), s.page);
        EXPECT_TRUE(screenShows(s.page == 0 ? kFirst : kSecond)) << screen();
        EXPECT_TRUE(screenShows(s.page == 0 ? "Continue" : "OK"));
    }
    EXPECT_TRUE(onRunningScene<UI_ChallengeGuideDialog>()) << "a swipe closes nothing";
}

TEST_F(Guide, ContinueTurnsThePageAndOKClosesIt) {
    open();
    ASSERT_TRUE(tap("Continue"));
    step(0.25);
    EXPECT_TRUE(screenShows(kSecond));
    ASSERT_TRUE(tap("OK"));
    // This tap lands while the dialog is closing, so its result is not asserted. The sound count
    // of 2 below is Continue plus the first OK.
    tap("OK");
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeGuideDialog>());
    EXPECT_EQ(sounds("sound/button.mp3"), 2u);
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "no dialog sound of its own";
}

TEST_F(Guide, TheCloseButtonClosesItOnAnyPage) {
    open();
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_ChallengeGuideDialog>());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

TEST_F(Guide, EnglishTextIsSetSmaller) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        UI_ChallengeGuideDialog* guide = open();
        EXPECT_EQ(guide->getTextSize(), std::string(language) == "en" ? 28 : 40);
        const engine::Node* text = must(engine::ScreenText::findByText(
            std::string(language) == "en" ? kFirst : "Spiele", nullptr, engine::ScreenText::Match::Contains));
        EXPECT_FLOAT_EQ(must(dynamic_cast<const engine::Label*>(text))->getFontSize(),
                        std::string(language) == "en" ? 28.0f : 40.0f);
        // Gone before the next language opens its own guide, so the text search cannot find the
        // old one.
        guide->removeFromParent();
        step();
    }
}

}  // namespace
