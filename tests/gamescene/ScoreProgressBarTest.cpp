// The round title under the top bar, as a player reads it: the round and its multiplier, and in a
// flower game the bar toward the flower target.

#include "gamescene/ScoreProgressBar.h"

#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class ScoreProgressBarTest : public GameFixture {};

TEST_F(ScoreProgressBarTest, ANormalGameShowsTheRoundWithItsMultiplierAndNoBar) {
    startNormalGame();
    model()->setStageLevel(3);
    ScoreProgressBar* bar = show<ScoreProgressBar>();
    ASSERT_TRUE(bar);
    bar->updateRound();
    step();
    EXPECT_TRUE(screenShows("Round 3")) << screen();
    EXPECT_EQ(bar->getMultiplierText(), "x3");
    // Before any cell is created the round has no progress; the bar and the multiplier stay hidden.
    EXPECT_FLOAT_EQ(bar->getProgressPercent(), 0.0f);
    EXPECT_EQ(screen().find("percent="), std::string::npos) << screen();
    EXPECT_EQ(screen().find("fanbei.png"), std::string::npos);

    model()->setCreateCubeCount(80);
    model()->setMergeCount(20);
    bar->updateProgress();
    EXPECT_FLOAT_EQ(bar->getProgressPercent(), 25.0f);

    // A language change gives the title the new language's words and font.
    setLanguage("ko");
    bar->updateRound();
    step();
    EXPECT_FALSE(screenShows("Round 3"));
    auto* title = dynamic_cast<engine::Label*>(engine::ScreenText::findByText("라운드 3"));
    ASSERT_TRUE(title) << screen();
    EXPECT_EQ(title->getFontConfig().fontFilePath, "fonts/SourceHanSansKR-Bold.ttf");
}

TEST_F(ScoreProgressBarTest, AFlowerGameFillsTowardTheTargetAndTheFlowerOpensOnceAtHalfWay) {
    startCollectGame(60);
    const int target = model()->getChallengeTarget();
    ASSERT_GE(target, 4);
    ScoreProgressBar* bar = show<ScoreProgressBar>();
    bar->updateRound();
    step(0.3);
    EXPECT_TRUE(screenShows("0/" + std::to_string(target))) << screen();
    EXPECT_NE(screen().find("percent=0"), std::string::npos);
    EXPECT_NE(screen().find("track0=\"hua1_2\""), std::string::npos) << screen();

    const int half = (target + 1) / 2;
    model()->setCollectedChallenge(half - 1);
    bar->updateProgress();
    step(0.3);
    EXPECT_TRUE(screenShows(std::to_string(half - 1) + "/" + std::to_string(target)));
    EXPECT_EQ(screen().find("#1000"), std::string::npos) << "below half way the flower stays shut";

    model()->setCollectedChallenge(half);
    bar->updateProgress();
    step(0.3);
    const std::string opened = screen();
    EXPECT_NE(opened.find("#1000"), std::string::npos) << opened;
    EXPECT_NE(opened.find("track0=\"hua2_1\""), std::string::npos) << opened;

    // Further progress keeps it open; the bar reaches the whole way.
    model()->setCollectedChallenge(target);
    bar->updateProgress();
    step(0.3);
    EXPECT_NE(screen().find("track0=\"hua2_1\""), std::string::npos);
    EXPECT_NE(screen().find("percent=100"), std::string::npos) << screen();
}

}  // namespace
