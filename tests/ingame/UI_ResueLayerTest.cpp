// The timed revive offer over a running game, stepped at 60 frames a second as a player meets it
// without an ad: its price, the clock and its ring, the skip that comes at 8, the clock frozen under the
// exit and pause layers and by the coin offer, the clock's end, the skip, the paid continue and the free
// first revive. The ad ways are in UI_ResueLayerJavaTest.cpp.

#include "ingame/UI_ResueLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ProgressTimer.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UI_Creator.h"

namespace {

using testsupport::GameFixture;

// Drives the revive offer frame by frame and reads its clock, digit and ring along with the game
// model and the coins. Cases with a running game go through open, which sets the coins and the
// free revive first because the layer is built from them; the price case sets the model and calls
// openLayer itself. The layer ends in one of two ways, with the game over or revived, and after
// either it must be finished and leave the scene. The template finds a node by type where no
// picture or text identifies it.
template <typename T>
T* descendant(engine::Node* root) {
    // Searches depth first: a child is tested before its own children, and the whole branch before
    // the next sibling. The root itself is not tested, and null means that no descendant has the
    // type.
    for (engine::Node* child : root->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
        if (T* inner = descendant<T>(child)) {
            return inner;
        }
    }
    return nullptr;
}

// Keeps the opening and the geometry in one place, so that the cases differ in their coins, their
// free revive and what they tap.
class RescueLayer : public GameFixture {
protected:
    // The layer over a running game with a board of one move left, the pop-in over.
    UI_ResueLayer* open(int coins, bool freeRevive = false) {
        data()->setCurrentCoins(coins, false, 0, 0);
        // Tip 7 not yet done is what makes the first revive free, hence the negation.
        data()->setUIToolTipDone(7, !freeRevive);
        startNormalGame();
        openGame();
        step(1.0);
        board()->clearAllCubes();
        fill({"123", "4"});
        settle();
        return openLayer();
    }
    // Adds the layer to whatever scene is running and waits out the pop-in. A node of another type
    // gives null, which the cases assert against.
    UI_ResueLayer* openLayer() {
        engine::Node* made = UI_Creator::createResueLayerLayer();
        engine::Director::getInstance()->getRunningScene()->addChild(made, 198);
        step(0.35);
        return dynamic_cast<UI_ResueLayer*>(made);
    }
    static bool skipShown() {
        const engine::Node* skip = engine::ScreenText::findByPicture("UI/rescue/skip.png");
        // Being in the tree isn't enough: the skip counts as shown if it and all its ancestors are
        // visible. When the picture isn't found the loop doesn't run and the result is false.
        for (const engine::Node* node = skip; node; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return skip != nullptr;
    }
    // How far below the ring's bottom the top of the plaque stands whose button shows the caption.
    static float belowRing(const std::string& caption) {
        const engine::Node* ring = engine::ScreenText::findByPicture("UI/rescue/tiao13.png");
        const engine::Node* text = engine::ScreenText::findByText(caption);
        const engine::Node* plaque = text && text->getParent() ? text->getParent()->getParent() : nullptr;
        if (!ring || !plaque) {
            // Records the failure and returns a number, so the remaining rows of the table still
            // run.
            ADD_FAILURE() << "no ring or plaque";
            return 0.0f;
        }
        return (ring->getPositionY() - ring->getContentSize().height / 2.0f) -
               (plaque->getPositionY() + plaque->getContentSize().height / 2.0f);
    }
};

// The price grows by 200 with each revive already taken, 200, 400 and 600, then stands at 1000
// from the third on; the row with 6 revives shows that it grows no further.
TEST_F(RescueLayer, ThePriceFollowsTheRevivesAndTheCoinsStandUnderTheRingByWhatIsOffered) {
    const struct {
        int revives;
        bool guide;
        int price;
        float below;  // without an ad only the free revive has the video part, 80 below the ring
    } cases[] = {{0, false, 200, 120},  {1, false, 400, 120},  {2, false, 600, 120},
                 {3, false, 1000, 120}, {6, false, 1000, 120}, {0, true, 200, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.revives) + (c.guide ? " guide" : ""));
        data()->setUIToolTipDone(7, !c.guide);
        // The count is set on the model directly, so the later prices are reached without playing
        // through the revives.
        model()->setResueCnt(c.revives);
        UI_ResueLayer* layer = openLayer();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->getPrice(), c.price);
        EXPECT_EQ(UI_ResueLayer::instance, layer);
        EXPECT_TRUE(screenShows("Continue?"));
        // The guide's row still has a price of 200, but the screen shows "Free" and no number.
        EXPECT_EQ(screenShows(std::to_string(c.price)), !c.guide) << screen();
        EXPECT_EQ(screenShows("Free"), c.guide);
        EXPECT_NEAR(belowRing(c.guide ? "Free" : std::to_string(c.price)), c.below, 0.5f);
        layer->removeFromParent();
        step();
        EXPECT_EQ(UI_ResueLayer::instance, nullptr);
    }
}

// The clock runs for ten seconds and the ring is a percentage, so 7.5 seconds left means 75
// percent.
TEST_F(RescueLayer, TheRingFollowsTheClockAndTheSkipComesWithTheFirstEight) {
    UI_ResueLayer* layer = open(0);
    ASSERT_TRUE(layer);
    engine::ProgressTimer* ring = descendant<engine::ProgressTimer>(layer);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isReverseDirection());
    EXPECT_FALSE(skipShown());
    float shownAt = -1.0f;
    // The bound of 180 frames, three seconds, ends the loop if the skip never appears; shownAt
    // then stays negative and the range check fails.
    for (int frame = 0; frame < 180 && shownAt < 0.0f; ++frame) {
        step();
        EXPECT_NEAR(ring->getPercentage(), layer->getRemaining() * 10.0f, 0.01f);
        EXPECT_EQ(skipShown(), layer->getShownDigit() <= 8) << layer->getRemaining();
        if (skipShown()) {
            shownAt = UI_ResueLayer::kSeconds - layer->getRemaining();
        }
    }
    // The digit 8 stands from just under nine seconds left, so the skip comes a little over one
    // second into the clock.
    EXPECT_GE(shownAt, 1.0f);
    EXPECT_LE(shownAt, 1.25f);
    EXPECT_TRUE(engine::ScreenText::findByPicture("UI/font/white_liti8.png")) << screen();
}

TEST_F(RescueLayer, TheFreeRevivesGuideNeverShowsTheSkip) {
    UI_ResueLayer* layer = open(0, true);
    ASSERT_TRUE(layer);
    step(0.2);
    EXPECT_TRUE(engine::ScreenText::findByPicture("UI/common/finger.png")) << screen();
    // Takes the clock well past eight, where the ordinary offer has its skip, so it is the guide
    // that holds it back.
    step(5.0);
    EXPECT_LE(layer->getShownDigit(), 5);
    EXPECT_FALSE(skipShown());
}

TEST_F(RescueLayer, TheClockStandsStillUnderTheExitAndThePauseLayers) {
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and couldn't share the list. Functions are listed and not nodes, so the
    // cover is created after the offer is open.
    for (engine::Node* (*cover)() : {+[] { return UI_Creator::createExitLayer(); },
                                     +[] { return UI_Creator::createPauseLayer(false); }}) {
        UI_ResueLayer* layer = open(0);
        ASSERT_TRUE(layer);
        step(1.0);
        engine::Node* over = cover();
        ASSERT_TRUE(over);
        engine::Director::getInstance()->getRunningScene()->addChild(over, 594);
        step();
        const float remaining = layer->getRemaining();
        // Longer than the whole clock, so one that merely slowed down would show as well.
        step(12.0);
        EXPECT_FLOAT_EQ(layer->getRemaining(), remaining);
        EXPECT_FALSE(model()->getIsGameOver());
        over->removeFromParent();
        step(1.0);
        // The margin of a tenth allows for the frames around the cover's removal.
        EXPECT_LT(layer->getRemaining(), remaining - 0.9f);
        layer->removeFromParent();
        step();
    }
}

TEST_F(RescueLayer, TheClocksEndAndTheSkipEndTheGame) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip" : "the clock's end");
        UI_ResueLayer* layer = open(500);
        ASSERT_TRUE(layer);
        if (skip) {
            // By now the clock has passed the moment at which the skip appears.
            step(1.5);
            ASSERT_TRUE(tapPicture("UI/rescue/skip.png")) << screen();
        } else {
            // With the pop-in, 10.25 seconds have passed since the layer was added and it isn't
            // finished, so the clock doesn't start at once. The next 0.2 seconds bring its end.
            step(9.9);
            EXPECT_FALSE(layer->isFinished());
            step(0.2);
            EXPECT_TRUE(layer->isFinished());
            // Every button is off while the layer fades.
            tap("200");
        }
        step(0.5);
        EXPECT_FALSE(onRunningScene<UI_ResueLayer>());
        EXPECT_TRUE(model()->getIsGameOver());
        // Still the full 500: the tap on the price during the fade took nothing, and the skip
        // costs nothing.
        EXPECT_EQ(data()->getCurrentCoins(), 500);
    }
}

TEST_F(RescueLayer, ThePaidContinueRevivesAndNothingRestartsTheClockAfterwards) {
    UI_ResueLayer* layer = open(450);
    ASSERT_TRUE(layer);
    const int revives = model()->getResueCnt();
    ASSERT_TRUE(tap("200"));
    EXPECT_TRUE(layer->isFinished());
    // Once finished, the layer must ignore a resume; a clock started again here could run out on a
    // game that has just been revived.
    layer->resumeTimer();
    EXPECT_FALSE(layer->isTimerRunning());
    step(0.5);
    // 450 coins less the price of 200.
    EXPECT_EQ(data()->getCurrentCoins(), 250);
    EXPECT_EQ(model()->getBuyRebornCoin(), 1);
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_EQ(model()->getResueCnt(), revives + 1);
    EXPECT_FALSE(onRunningScene<UI_ResueLayer>());
}

TEST_F(RescueLayer, CoinsShortOpenTheCoinOfferAndTheClockWaitsForIt) {
    UI_ResueLayer* layer = open(100);
    ASSERT_TRUE(layer);
    // With 100 coins the price of 200 can't be paid, so the tap opens the coin offer and the layer
    // stays.
    ASSERT_TRUE(tap("200"));
    step();
    UI_FreeCoinsDialog* offer = onRunningScene<UI_FreeCoinsDialog>();
    ASSERT_TRUE(offer) << screen();
    EXPECT_EQ(offer->getSource(), 8);
    const float remaining = layer->getRemaining();
    step(12.0);
    EXPECT_FLOAT_EQ(layer->getRemaining(), remaining);
    EXPECT_FALSE(model()->getIsGameOver());
    // What the offer's close does to the clock.
    layer->resumeTimer();
    step(1.0);
    EXPECT_LT(layer->getRemaining(), remaining - 0.9f);
}

TEST_F(RescueLayer, TheFreeFirstReviveIsTakenOnceWithoutAVideo) {
    UI_ResueLayer* layer = open(0, true);
    ASSERT_TRUE(layer);
    step(0.2);
    ASSERT_TRUE(tap("Free")) << screen();
    // The tip is marked done with the tap itself, so an offer opened later would be a paid one.
    EXPECT_TRUE(data()->getUIToolTipDone(7));
    EXPECT_EQ(model()->getBuyRebornFree(), 1);
    // No video was played, so the daily goal that counts videos must not move, unlike after a
    // watched one.
    EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), 0);
    step(0.5);
    EXPECT_FALSE(model()->getIsGameOver());
    EXPECT_FALSE(onRunningScene<UI_ResueLayer>());
}

}  // namespace
