// The target ribbon over the board, as a player sees it come and go: what it announces in each kind of
// game, where the number flies, and the one notification each ribbon posts when it has gone.

#include "gamescene/GameScoreTargetTipLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/GameModel.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Records each closing notification in flags_, so a test can check when the ribbon closed, with
// which flag and how often.
class GameScoreTargetTipLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The flag arrives as a pointer and is copied while the callback runs. A null object is
        // recorded as false.
        closed_ = engine::NotificationCenter::getInstance()->subscribe(
            GameScoreTargetTipLayer::kClosedNotification,
            [this](void* object) { flags_.push_back(object ? *static_cast<bool*>(object) : false); });
    }
    void TearDown() override {
        // The callback writes to this fixture's flags_, so the subscription is replaced by an
        // empty one before the base class tears down.
        closed_ = engine::Subscription();
        GameFixture::TearDown();
    }

    // The layer goes in at order 99, which the flying number's order of 100 is measured against.
    // If create returns null, nothing is added and the caller's ASSERT_TRUE fails.
    GameScoreTargetTipLayer* showTip(int target, bool start, const engine::Vec2& flyTo) {
        GameScoreTargetTipLayer* tip = GameScoreTargetTipLayer::create(target, start, flyTo);
        if (tip) {
            scene()->addChild(tip, 99);
        }
        return tip;
    }

    // One entry per notification, in order of arrival. The value matches the start argument given
    // to showTip.
    std::vector<bool> flags_;
    engine::Subscription closed_;
};

TEST_F(GameScoreTargetTipLayerTest, ANormalGameAnnouncesTheHighScoreAndFliesNothing) {
    startNormalGame();
    ASSERT_TRUE(showTip(812, true, engine::Vec2(375.0f, 1200.0f)));
    step(0.7);
    EXPECT_TRUE(screenShows("High Score")) << screen();
    EXPECT_TRUE(screenShows("812"));
    // Now at 1.55 s, just before the post; the next 0.1 s brings it to 1.65 s, and the
    // notification must fall between the two.
    step(0.85);
    EXPECT_TRUE(flags_.empty());
    step(0.1);
    ASSERT_EQ(flags_, std::vector<bool>{true});
    // The ribbon fades with its number where it stands.
    engine::Node* number = engine::ScreenText::findByText("812");
    ASSERT_TRUE(number) << screen();
    EXPECT_FLOAT_EQ(number->getWorldPosition().x,
                    engine::Director::getInstance()->getVisibleSize().width / 2.0f);
    // At about 2.1 s the fade is over. The number is gone too, and the size of 1 shows that the
    // end of the fade posts nothing more.
    step(0.45);
    EXPECT_FALSE(screenShows("812")) << screen();
    EXPECT_FALSE(screenShows("High Score"));
    EXPECT_EQ(flags_.size(), 1u);
}

TEST_F(GameScoreTargetTipLayerTest, AChallengesTargetFliesToItsPlaceAndTheRibbonClosesWhenItLands) {
    startChallenge(2024, 1, 1);
    ASSERT_EQ(model()->getChallengeTarget(), 550);
    const engine::Vec2 place(375.0f, 1180.0f);
    ASSERT_TRUE(showTip(550, true, place));
    step(0.7);
    EXPECT_TRUE(screenShows("Target Score")) << screen();
    EXPECT_TRUE(screenShows("550"));
    step(0.9);  // 1.6 s: the number leaves the ribbon
    // At 1.9 s the number is in mid-flight: it has moved from the ribbon to the scene and shrunk
    // to about half size, and nothing is posted yet.
    step(0.3);
    engine::Node* number = engine::ScreenText::findByText("550");
    ASSERT_TRUE(number) << screen();
    EXPECT_EQ(number->getParent(), scene()) << "the number flies above the ribbon's layer";
    EXPECT_EQ(number->getLocalZOrder(), 100);
    EXPECT_NEAR(number->getScale(), 0.5f, 0.05f);
    EXPECT_TRUE(flags_.empty());
    // At 2.2 s the number has landed, and the post and the removal of both texts have happened
    // together.
    step(0.3);
    ASSERT_EQ(flags_, std::vector<bool>{true});
    EXPECT_FALSE(screenShows("550"));
    EXPECT_FALSE(screenShows("Target Score"));
    step(1.0);
    EXPECT_EQ(flags_.size(), 1u);
}

TEST_F(GameScoreTargetTipLayerTest, AReachedTargetCongratulatesAndPostsOnceItHasGone) {
    startChallenge(2024, 1, 1);
    ASSERT_TRUE(showTip(550, false, engine::Vec2()));
    step(1.0);
    EXPECT_TRUE(screenShows("Congratulations!")) << screen();
    EXPECT_TRUE(screenShows("Goal completed!"));
    EXPECT_TRUE(screenShows("550"));
    step(1.45);  // 2.45 s: faded, not yet gone
    EXPECT_TRUE(flags_.empty());
    // At 2.55 s the ribbon has gone. Unlike the high score ribbon, which posts before its fade,
    // this one posts after it.
    step(0.1);
    ASSERT_EQ(flags_, std::vector<bool>{false});
    EXPECT_FALSE(screenShows("Congratulations!")) << screen();
    step(1.0);
    EXPECT_EQ(flags_.size(), 1u);
}

TEST_F(GameScoreTargetTipLayerTest, TheRibbonKeepsTapsOffTheBoardWhileItShows) {
    startNormalGame();
    ASSERT_TRUE(showTip(100, true, engine::Vec2()));
    // The tap waits 0.7 s, by which time a ribbon's text is on screen.
    step(0.7);
    const engine::Input::Report report = tap(engine::Vec2(100.0f, 100.0f));
    EXPECT_TRUE(report.claimed);
}

}  // namespace
