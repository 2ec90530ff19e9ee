// The activity guide as the player pages through it: swipes that turn one page or none, the continue
// button, the pictures of each guide's type and the flag that it was shown.

#include "activities/UI_GuideDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using testsupport::must;

class Guide : public GameFixture {
protected:
    // The step gives the opening its time, so a tap or swipe afterwards meets a guide at rest.
    UI_GuideDialog* open(int type) {
        UI_GuideDialog* guide = must(show<UI_GuideDialog>(type));
        step(0.35);
        return guide;
    }
    // A swipe across the pages, leftwards for a negative distance.
    void swipe(float distance) {
        const engine::Rect box =
            must(engine::ScreenText::findByPicture("UI/activity/guide/yuan.png"))->getWorldShownBox();
        const engine::Vec2 from(box.getMidX(), box.getMidY());
        drag(from, from + engine::Vec2(distance, 0.0f));
        step(0.25);
    }
    // The guide picture shown in the middle of the page view.
    static std::string pictureShown() {
        const engine::Rect box =
            must(engine::ScreenText::findByPicture("UI/activity/guide/yuan.png"))->getWorldShownBox();
        // Pictures 1 to 3 belong to the collection's guide and 4 to 6 to the match's. A
        // neighbouring page can hold a picture too, so the one that covers the middle of the view
        // is taken.
        for (int n = 1; n <= 6; ++n) {
            const std::string name = "UI/activity/guide/icon" + std::to_string(n) + ".png";
            const engine::Node* picture = engine::ScreenText::findByPicture(name);
            if (picture &&
                picture->getWorldShownBox().containsPoint(engine::Vec2(box.getMidX(), box.getMidY()))) {
                return name;
            }
        }
        return "none";
    }
    // Indexed by page, for the guide of type 0.
    static constexpr const char* kCardTexts[3] = {"uncover the pieces", "Finish all three postcards",
                                                  "Every postcard you complete"};
};

TEST_F(Guide, ASwipeOfTenUnitsTurnsOnePageAndLessSnapsBack) {
    UI_GuideDialog* guide = open(0);
    EXPECT_TRUE(screenShows(kCardTexts[0]));
    // The swipes follow one another on the same guide, so each page depends on the row before: -9
    // stays on 0, -10 reaches 1, -500 moves just one on to 2, and -300 finds no further page. The
    // way back mirrors this.
    const struct {
        float distance;
        int page;
    } swipes[] = {{-9.0f, 0}, {-10.0f, 1}, {-500.0f, 2}, {-300.0f, 2},
                  {9.0f, 2},  {10.0f, 1},  {400.0f, 0},  {300.0f, 0}};
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.distance);
        swipe(s.distance);
        EXPECT_EQ(guide->getPage(), s.page);
        EXPECT_TRUE(screenShows(kCardTexts[s.page])) << screen();
        // The button closes the guide on the last page, so it reads OK there and Continue before
        // it.
        EXPECT_TRUE(screenShows(s.page == 2 ? "OK" : "Continue"));
        EXPECT_EQ(pictureShown(), "UI/activity/guide/icon" + std::to_string(s.page + 1) + ".png");
    }
    EXPECT_TRUE(onRunningScene<UI_GuideDialog>()) << "a swipe closes nothing";
}

TEST_F(Guide, ContinueTurnsThePagesAndOKClosesIt) {
    open(0);
    ASSERT_TRUE(tap("Continue"));
    step(0.25);
    EXPECT_TRUE(screenShows(kCardTexts[1]));
    ASSERT_TRUE(tap("Continue"));
    step(0.25);
    EXPECT_TRUE(screenShows(kCardTexts[2]));
    ASSERT_TRUE(tap("OK"));
    // Tapped again while the guide fades out. The result is left unchecked, since what matters is
    // that the sound count below stays at 3: two for Continue and one for OK.
    tap("OK");
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_GuideDialog>());
    EXPECT_EQ(sounds("sound/button.mp3"), 3u) << "the second OK came while it faded";
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 0u) << "no dialog sound of its own";
    for (const std::string& posted : notificationsPosted()) {
        EXPECT_NE(posted, "EVENT_DIALOG_POP");
    }
}

// Closes from the middle page, where the lower button would still turn the page.
TEST_F(Guide, TheCloseButtonClosesItOnAnyPage) {
    open(1);
    ASSERT_TRUE(tap("Continue"));
    step(0.25);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.35);
    EXPECT_FALSE(onRunningScene<UI_GuideDialog>());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

TEST_F(Guide, TheMatchGuideShowsItsOwnTextsAndPicturesAlsoInAReusedPage) {
    open(1);
    const char* texts[] = {"adds its score to your total", "ranked by total score", "top 10 to win a medal"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(screenShows(texts[page])) << screen();
        // Page 0 shows icon4, page 1 icon5 and page 2 icon6.
        EXPECT_EQ(pictureShown(), "UI/activity/guide/icon" + std::to_string(page + 4) + ".png");
        // On the last page the button would close the guide, which is still needed for the way
        // back.
        if (page < 2) {
            tap("Continue");
            step(0.25);
        }
    }
    // Back to the first page, in the page that showed the last.
    swipe(300.0f);
    swipe(300.0f);
    EXPECT_EQ(pictureShown(), "UI/activity/guide/icon4.png");
}

TEST_F(Guide, BuildingItRecordsThatItsTypeWasShown) {
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        // Cleared in each pass, because the guide opened in the pass before may have set one of
        // them.
        data()->setFirstShowActionGuide(0, false);
        data()->setFirstShowActionGuide(1, false);
        UI_GuideDialog* guide = open(type);
        EXPECT_EQ(data()->getFirstShowActionGuide(0), type == 0);
        EXPECT_EQ(data()->getFirstShowActionGuide(1), type == 1);
        // Type 2 belongs to neither activity: both flags must stay false, yet the guide still has
        // to open and offer its button.
        if (type == 2) {
            EXPECT_TRUE(screenShows("Continue")) << "a guide of no activity shows no text, but opens";
        }
        guide->removeFromParent();
        step();
    }
}

TEST_F(Guide, EnglishTextIsSetSmaller) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        // Set before the guide is built, which then takes 28 for English and 40 for German.
        setLanguage(language);
        UI_GuideDialog* guide = open(0);
        EXPECT_EQ(guide->getTextSize(), std::string(language) == "en" ? 28 : 40);
        guide->removeFromParent();
        step();
    }
}

}  // namespace
