// The tutorial's layers as a player meets them.

#include <gtest/gtest.h>

#include "ingame/GameGuideSkipTipsDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

class TutorialLayers : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
        data()->SetGuided(false);
        model()->initGameData();
        model()->setGuideStep(3);
    }
};

TEST_F(TutorialLayers, SkipEndsTheTutorialOnceItsDialogHasClosedAndTheOtherButtonIsDeadByThen) {
    show<GameGuideSkipTipsDialog>();
    step(0.3);
    EXPECT_TRUE(screenShows("Skip the tutorial?")) << screen();
    EXPECT_TRUE(screenShows("You can play it again from Settings."));
    ASSERT_TRUE(tap("Skip"));
    tap("Continue");
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 0u);
    step(0.35);
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 1u);
    EXPECT_FALSE(screenShows("Skip the tutorial?"));
    EXPECT_EQ(sentEvents("game_guide"),
              std::vector<std::string>({R"({"level":1,"step_id":"5","guide_state":3})"}));
}

TEST_F(TutorialLayers, ContinueOnlyClosesTheSkipDialog) {
    show<GameGuideSkipTipsDialog>();
    step(0.3);
    ASSERT_TRUE(tap("Continue"));
    tap("Skip");
    step(0.35);
    EXPECT_FALSE(screenShows("Skip the tutorial?"));
    EXPECT_EQ(notificationCount(NOTICE_GAME_GUIDE_SKIP), 0u);
    EXPECT_TRUE(sentEvents("game_guide").empty());
}

}  // namespace
