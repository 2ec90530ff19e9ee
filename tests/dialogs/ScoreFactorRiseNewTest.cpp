// The score-multiplier dialog without a video: its tables, what it shows, the claim and its close.
// The video and interstitial paths are in ScoreFactorRiseNewJavaTest.

#include "dialogs/ScoreFactorRiseNew.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/NineSliceSprite.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

class ScoreFactor : public GameFixture {};

TEST_F(ScoreFactor, TheRewardTables) {
    // The claim starts at 5, gains 5 at each even multiplier from 4 on and stops at 25 from 10 on:
    // 7 claims 15, 8 claims 20 and 12 still claims 25. Values below 4, even -1, claim the minimum
    // of 5.
    const struct {
        int multiplier;
        int claim;
    } claims[] = {{-1, 5}, {1, 5},  {2, 5},  {3, 5},  {4, 10},  {5, 10},
                  {6, 15}, {7, 15}, {8, 20}, {9, 20}, {10, 25}, {12, 25}};
    for (const auto& c : claims) {
        EXPECT_EQ(ScoreFactorRiseNew::claimRewardFor(c.multiplier), c.claim) << c.multiplier;
    }
    // Grade 0 pays the same 120 as grade 1; from there each grade adds 30.
    const struct {
        int grade;
        int video;
    } videos[] = {{0, 120}, {1, 120}, {2, 150}, {3, 180}};
    for (const auto& v : videos) {
        EXPECT_EQ(ScoreFactorRiseNew::videoRewardFor(v.grade), v.video) << v.grade;
    }
    EXPECT_EQ(ScoreFactorRiseNew::getFactorVideoStepNum(), 30);
    EXPECT_EQ(ScoreFactorRiseNew::getFactorVideoMax(), 300);
}

TEST_F(ScoreFactor, WithoutAVideoOnlyTheClaimShowsLowOnAShorterPanel) {
    ScoreFactorRiseNew* dialog = testsupport::must(show<ScoreFactorRiseNew>(3));
    step(0.3);
    EXPECT_FALSE(dialog->hasVideo());
    EXPECT_TRUE(screenShows("Congratulations!")) << screen();
    EXPECT_TRUE(screenShows("x2"));
    EXPECT_TRUE(screenShows("x3"));
    EXPECT_TRUE(screenShows("Round multiplier ×3!"));
    EXPECT_TRUE(screenShows("Every point now counts 3 times!"));
    EXPECT_TRUE(screenShows("+5"));
    EXPECT_TRUE(screenShows("Claim"));
    const std::string text = screen();
    EXPECT_EQ(text.find("scoreFactors/lvanniu.png"), std::string::npos) << "no video button";
    // The test has no handle to the panel, so it looks for it by type among the dialog's direct
    // children; with several nine-slice children the last would be taken.
    const engine::NineSliceSprite* panel = nullptr;
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::NineSliceSprite*>(child)) {
            panel = sprite;
        }
    }
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 830.0f);
    // The claim is recognised by its place, y 137 at z-order 1. A change to the layout must change
    // these numbers too.
    bool claimAt137 = false;
    for (engine::Node* child : panel->getChildren()) {
        claimAt137 = claimAt137 || (child->getPositionY() == 137.0f && child->getLocalZOrder() == 1);
    }
    EXPECT_TRUE(claimAt137);
}

TEST_F(ScoreFactor, TheClaimsCoinsRiseAsTheyLandAndTheCloseIsToldOnce) {
    data()->setCurrentCoins(100, false, 0, 0);
    testsupport::must(show<ScoreFactorRiseNew>(12));
    step(0.3);
    ASSERT_TRUE(tap("+25"));
    // A second tap on the claim must have no effect: counted twice, it would end at 150 coins
    // instead of 125. Its result is not checked because the button may no longer take touches.
    tap("+25");
    step(0.3);
    const int midway = data()->getCurrentCoins();
    EXPECT_LT(midway, 125) << "not all at once";
    step(0.3);  // faded, then 0.2 s later the close: no interstitial on a first day
    // By now 0.6 s have passed since the tap, just short of the close.
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 0u);
    step(1.0);
    EXPECT_EQ(data()->getCurrentCoins(), 125);
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 1u);
    EXPECT_EQ(onRunningScene<ScoreFactorRiseNew>(), nullptr);
    // Waits well past the close to catch a late coin or a second notification.
    step(2.0);
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 1u);
    EXPECT_EQ(data()->getCurrentCoins(), 125);
}

TEST_F(ScoreFactor, InAGameItsCloseBringsTheRoundBanner) {
    startNormalGame();
    openGame();
    // Lets the game's opening run first, so that a banner found after the dialog closes cannot be
    // a leftover from the start.
    step(1.0);
    // The banner is the round's title at size 22, over the board; the bar's title is larger.
    const std::string banner = "text=\"Round 1\" font=22";
    EXPECT_EQ(screen().find(banner), std::string::npos);
    ScoreFactorRiseNew* dialog = ScoreFactorRiseNew::create(2);
    ASSERT_TRUE(dialog);
    // Added straight to the running scene at the dialogs' z-order, over the open game, so that the
    // close is heard by a real round.
    engine::Director::getInstance()->getRunningScene()->addChild(dialog, kDialogZ);
    step(0.3);
    ASSERT_TRUE(tap("+5"));
    // Long enough for the coins, the fade and the close to finish and for the banner to appear.
    step(2.5);
    EXPECT_EQ(notificationCount(GAME_SCORE_FACTOR_RISE_NEW_CLOSE), 1u);
    EXPECT_NE(screen().find(banner), std::string::npos) << screen();
}

}  // namespace
