// The stars-earned dialog: where the bar starts for the stars still flying, the star's arrival and
// the experience icon's flight that tells the opener, and the star box a full bar opens first.

#include "postgame/UI_FinishGetStarDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ProgressTimer.h"
#include "gamescene/GameScene.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_StarBoxDialog.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Shows the stars-earned dialog in stepped time and checks the screen text, the bar's fill, the
// sounds and what the opener is told. Each test seeds the stored stars through data(), and the
// first also sets the static flag and number in UITaskStarMove that the dialog reads. Time then
// runs past the star's landing at 4 s to the experience icon's landing about 0.6 s later, or to a
// star box that holds the icon back. Opener keeps each position it is told, so the number of calls
// and the end point can both be checked.
struct Opener : UI_FinishGetStarDelegate {
    virtual ~Opener() = default;
    void starGetFinishCall(const engine::Vec2& position) override { ends.push_back(position); }
    std::vector<engine::Vec2> ends;
};

class StarsEarned : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    // A bar that is not found, or is not a ProgressTimer, gives -1. No case expects that value, so
    // the comparison fails instead of a null being read.
    static float fill() {
        auto* bar =
            dynamic_cast<engine::ProgressTimer*>(ScreenText::findByPicture("UI/getstar/jindutiao1.png"));
        return bar ? bar->getPercentage() : -1.0f;
    }
    // Counts the picture's path in the screen dump, since a lookup by picture yields one node and
    // cannot tell one icon from two. Callers compare a count from before with one from after.
    static size_t expIcons() {
        const std::string tree = screen();
        size_t count = 0;
        for (size_t at = tree.find("UI/start/exp.png"); at != std::string::npos;
             at = tree.find("UI/start/exp.png", at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(StarsEarned, TheBarStartsBeforeTheNewStarsAndTheStarLandsOnItsCount) {
    // The bar holds 2 stars before any opening and 4 after one, so 3 stored reads 3/4 and 75
    // percent. With 2 stored and the flag set, one star counts as still flying: the bar starts at
    // 1/2 and lands on 2/2.
    const struct {
        int stored;
        bool collecting;
        int flying;
        int openings;
        const char* before;
        float percent;
        const char* after;
        bool box;
    } cases[] = {
        {1, false, 0, 0, "1/2", 50.0f, "1/2", false}, {2, true, 1, 0, "1/2", 50.0f, "2/2", true},
        {2, false, 1, 0, "2/2", 100.0f, "2/2", true},  // the flag decides, not the number
        {0, false, 0, 0, "0/2", 0.0f, "0/2", false},  {3, false, 0, 1, "3/4", 75.0f, "3/4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.before);
        data()->setStarPreNum(c.stored);
        data()->setOpenStarBoxTimes(c.openings);
        UITaskStarMove::bCollectStar = c.collecting;
        UITaskStarMove::collectStarNum = c.flying;
        // The sound count runs on through the cases, so each case measures from its own start.
        const size_t landings = sounds("sound/starBox.mp3");
        Opener opener;
        UI_FinishGetStarDialog* dialog = show<UI_FinishGetStarDialog>(&opener);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(screenShows("Congratulations!")) << screen();
        EXPECT_TRUE(screenShows(c.before));
        EXPECT_FLOAT_EQ(fill(), c.percent);
        // Holds for the rows that seeded 0 too: the dialog sets the number itself as it opens.
        EXPECT_EQ(UITaskStarMove::collectStarNum, 1);
        step(2.0);
        EXPECT_TRUE(screenShows("+1"));
        EXPECT_TRUE(screenShows("10EXP"));
        // 3.95 s have passed after this step and 4.05 s after the next one, which brackets the
        // landing.
        step(1.95);
        EXPECT_EQ(sounds("sound/starBox.mp3"), landings) << "not arrived before 4.0 s";
        // The star waits over the bar where the stored count ends, on the bar star's line.
        engine::Node* star = must(ScreenText::findByPicture("UI/getstar/star_big.png"));
        engine::Node* bar = must(ScreenText::findByPicture("UI/getstar/jindutiao1.png"));
        const engine::Size starSize = star->getContentSize();
        const engine::Vec2 at =
            star->convertToWorldSpace(engine::Vec2(starSize.width * 0.5f, starSize.height * 0.5f));
        // The share uses the full stored count, not the count shown before the landing: 2 of 2
        // puts the star at the bar's end while the bar still stands at 50.
        const float share = std::min(static_cast<float>(c.stored) / (c.openings ? 4.0f : 2.0f), 1.0f);
        EXPECT_NEAR(at.x, bar->convertToWorldSpace(engine::Vec2(bar->getContentSize().width * share, 0)).x,
                    1.0f);
        step(0.1);
        EXPECT_EQ(sounds("sound/starBox.mp3"), landings + 1);
        EXPECT_TRUE(screenShows(c.after)) << screen();
        EXPECT_FLOAT_EQ(fill(), static_cast<float>(std::min(c.stored * 100 / (c.openings ? 4 : 2), 100)));
        EXPECT_FALSE(UITaskStarMove::bCollectStar);
        EXPECT_EQ(UITaskStarMove::collectStarNum, 0);
        auto* box = onRunningScene<UI_StarBoxDialog>();
        EXPECT_EQ(box != nullptr, c.box);
        if (!c.box) {
            // 4.55 s in all, then 4.7 s after the next step, on either side of the icon's landing.
            step(0.5);
            EXPECT_TRUE(opener.ends.empty()) << "the icon is still flying";
            step(0.15);
            ASSERT_EQ(opener.ends.size(), 1u) << "told at 4.6 s";
        } else {
            EXPECT_TRUE(screenShows("Star Box"));
            EXPECT_EQ(box->getLocalZOrder(), kDialogZ);
            step(3.0);
            EXPECT_TRUE(opener.ends.empty()) << "the icon waits for the claim";
            ASSERT_TRUE(tap("Claim")) << screen();
            step(0.65);
            ASSERT_EQ(opener.ends.size(), 1u);
        }
        // The icon ends at the centre of the screen, and the dialog stays until its owner removes it.
        EXPECT_NEAR(opener.ends[0].x, kSizeDevice.width * 0.5f, 1.0f);
        EXPECT_NEAR(opener.ends[0].y, kSizeDevice.height * 0.5f, 1.0f);
        step(2.0);
        EXPECT_EQ(opener.ends.size(), 1u);
        EXPECT_EQ(dialog->getParent(), scene());
        // Each dialog has to be gone before the next case, because the lookups search the whole
        // running scene and could find the old one.
        dialog->removeSp(nullptr);
        step(0.4);
        EXPECT_FALSE(onRunningScene<UI_FinishGetStarDialog>());
    }
}

TEST_F(StarsEarned, ABoxClosedWithoutItsClaimLeavesTheExperienceIconWhereItIs) {
    data()->setStarPreNum(2);
    Opener opener;
    show<UI_FinishGetStarDialog>(&opener);
    // Two stored stars fill the bar, so the box is open just after the landing at 4 s.
    step(4.1);
    auto* box = onRunningScene<UI_StarBoxDialog>();
    ASSERT_TRUE(box);
    const size_t icons = expIcons();
    // Removing the node skips the claim, the one event that would start the icon's flight.
    box->removeFromParent();
    step(2.0);
    EXPECT_TRUE(opener.ends.empty());
    EXPECT_EQ(expIcons(), icons);
    EXPECT_TRUE(screenShows("10EXP"));
}

TEST_F(StarsEarned, TapsDoNothingAndWithoutAnOpenerTheIconJustVanishes) {
    data()->setStarPreNum(1);
    show<UI_FinishGetStarDialog>(nullptr);
    step(0.5);
    const size_t taps = sounds("sound/button.mp3");
    EXPECT_TRUE(tap(engine::Vec2(kSizeDevice.width * 0.5f, kSizeDevice.height * 0.5f)).claimed)
        << "the pop layer swallows it";
    tap(engine::Vec2(10.0f, 10.0f));
    // Five seconds in all, past the end of the icon's flight, so the dialog has met its null
    // opener by now.
    step(4.5);
    EXPECT_EQ(sounds("sound/button.mp3"), taps);
    EXPECT_EQ(data()->getStarPreNum(), 1) << "the dialog writes no player data";
    EXPECT_TRUE(onRunningScene<UI_FinishGetStarDialog>());
}

TEST_F(StarsEarned, TheGameSceneAsOpenerStartsItsExperienceFlight) {
    startNormalGame();
    GameScene* game = openGame();
    ASSERT_TRUE(game);
    step(1.0);
    data()->setStarPreNum(1);
    // No flow opens it with the scene, whose delegate base is private: the cast opens it as the scene
    // itself would.
    auto* dialog = UI_FinishGetStarDialog::create((UI_FinishGetStarDelegate*)game);  // NOLINT
    ASSERT_TRUE(dialog);
    game->addChild(dialog, kDialogZ);
    step(4.5);
    // Taken at 4.5 s, before the opener is told at about 4.6 s, so an icon added in the next 0.2 s
    // comes from the game scene.
    const size_t icons = expIcons();
    step(0.2);
    EXPECT_GT(expIcons(), icons) << "the experience flies to the level badge";
}

}  // namespace
