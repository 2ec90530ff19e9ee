// The effect layer's flights as a player sees them: where the score pops, when its end is heard, and
// the collect icons' arrival.

#include "ingame/GameAnimLayer.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

// Runs the effect layer's three effects on a started game: the score pop, the collect icons and
// the tutorial finger. Each test starts its game first, because effects() hangs a new layer on
// that game's scene. Callbacks add to counters, with 1 for a call that must come and 10 for one
// that must not, so a single number tells which ran and how often. Positions and visibility are
// read between steps of the clock.
class GameAnimLayerTest : public GameFixture {
protected:
    GameAnimLayer* effects() {
        GameAnimLayer* layer = GameAnimLayer::create();
        scene()->addChild(layer, 30);
        return layer;
    }
};

TEST_F(GameAnimLayerTest, AScoreNearAnEdgePopsFullyOnScreenAndItsEndRunsOnce) {
    startNormalGame();
    GameAnimLayer* layer = effects();
    const float window = engine::Director::getInstance()->getWinSize().width;
    int ends = 0;
    layer->flyScore(engine::Vec2(2.0f, 900.0f), 48, 0.0f, [&ends] { ++ends; });
    layer->flyScore(engine::Vec2(window - 2.0f, 700.0f), 36, 0.0f, nullptr);
    // A score of 0 shows no text and drops its callback: had it run, ends would be 11 rather than
    // 1.
    layer->flyScore(engine::Vec2(500.0f, 500.0f), 0, 0.0f, [&ends] { ends += 10; });
    step(0.15);  // at the largest
    engine::Node* left = engine::ScreenText::findByText("+48");
    engine::Node* right = engine::ScreenText::findByText("+36");
    ASSERT_TRUE(left && right) << screen();
    EXPECT_FALSE(screenShows("+0"));
    // Centred at x = 2 the text would run off the screen, so it is pushed in until its edge keeps
    // a margin of 5. Measuring at the largest scale proves that the margin holds for the whole
    // pop.
    EXPECT_NEAR(left->getWorldShownBox().getMinX(), 5.0f, 0.5f);
    EXPECT_NEAR(right->getWorldShownBox().getMaxX(), window - 5.0f, 0.5f);
    EXPECT_NEAR(left->getWorldPosition().y, 900.0f + 72.5f, 0.01f) << "one cell above the pair";

    step(0.3);  // 0.45 s: 0.2 s into the rise
    EXPECT_EQ(ends, 0);
    // The end is heard by 0.5 s, while the text is gone only by 0.9 s, so a caller may go on
    // before the effect has vanished.
    step(0.05);
    EXPECT_EQ(ends, 1);
    step(0.4);
    EXPECT_FALSE(screenShows("+48")) << screen();
    EXPECT_EQ(ends, 1);
}

TEST_F(GameAnimLayerTest, CollectIconsArriveOneTenthApartAndTheLastOneIsHeard) {
    startCollectGame(0);
    GameAnimLayer* layer = effects();
    int arrived = 0;
    layer->showCollectChallenge({engine::Vec2(100, 300), engine::Vec2(200, 300)}, engine::Vec2(540, 1700),
                                [&arrived] { ++arrived; });
    // An empty list never calls back, so a caller must not wait for an arrival when there is
    // nothing to collect.
    layer->showCollectChallenge({}, engine::Vec2(540, 1700), [&arrived] { arrived += 10; });
    step(0.1);
    EXPECT_NE(screen().find("shuye"), std::string::npos) << screen();
    step(0.45);
    EXPECT_EQ(arrived, 0);
    // The callback belongs to the whole flight, not to each icon: two icons add 1, between 0.55 s
    // and 0.65 s after the call.
    step(0.1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(screen().find("shuye"), std::string::npos) << screen();
    step(1.0);
    EXPECT_EQ(arrived, 1);
}

TEST_F(GameAnimLayerTest, TheTutorialFingerStaysUntilRemoved) {
    startNormalGame();
    GameAnimLayer* layer = effects();
    // Removing a finger that was never shown has to be harmless, so this comes before the first
    // show.
    layer->removeFingerClickAnim();
    layer->showFingerClickAnim(engine::Vec2(375, 200), 1.0f);
    step(2.0);
    EXPECT_NE(screen().find("track0=\"finger_an\""), std::string::npos) << screen();
    layer->removeFingerClickAnim();
    step();
    EXPECT_EQ(screen().find("finger"), std::string::npos) << screen();
}

}  // namespace
