// The bars' count-down gift box over a running game: its set-up from the stored period and a granted
// box, the entrance that swallows taps and ends in the custom event, the label following the clock, the
// ready box's shakes, its opening with the 100 coins paid as their flight lands, and the settle style's
// moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "board/GameDelegate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/SkeletonNode.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "ingame/CDBoxRewardLayer.h"
#include "ingame/GameUILayer.h"
#include "services/GlobalSchedule.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Runs on a fixed clock with the app's tick started, because the tests depend both on the calendar
// day and on seconds passing.
class CountDownBox : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setClock(utc(2024, 5, 5, 10));
        // The app's tick counts the box down.
        GlobalSchedule::Start(0.0f, engine::Scheduler::kRepeatForever, 0.0f);
    }
    void TearDown() override {
        // The tick is stopped before the base fixture is torn down, the reverse of the order in
        // the set-up.
        GlobalSchedule::Stop();
        GameFixture::TearDown();
    }
    // Hides the base method of the same name, so the call inside must be qualified or it would
    // call itself. Each use overwrites the coin balance, starts a normal game and lets a second
    // pass. It returns null when no game opened.
    GameUILayer* openGame(int coins = 0) {
        data()->setCurrentCoins(coins, false, 0, 0);
        startNormalGame();
        game_ = GameFixture::openGame();
        step(1.0);
        return game_ ? game_->getUILayer() : nullptr;
    }
    // The box node: the parent of the box's button.
    static engine::Node* boxNode() {
        engine::Node* button = engine::ScreenText::findByPicture("kolibo/bigbox.png");
        return button ? button->getParent() : nullptr;
    }

    GameScene* game_ = nullptr;
};

TEST_F(CountDownBox, TheSetUpFollowsTheStoredPeriodAndAGrantedBox) {
    // A period of yesterday goes.
    setClock(utc(2024, 5, 4, 22));
    // The stamp takes its time from the clock, so the clock is set to the wanted moment, the stamp
    // made and the clock moved on. Here that leaves a stamp from 22:00 the day before.
    data()->setCountBoxTimeStamp();
    setClock(utc(2024, 5, 5, 10));
    data()->setCountBoxRemainTime(120.0f);
    GameUILayer* bars = openGame();
    ASSERT_TRUE(bars);
    bars->initCountDownBox();
    step();
    EXPECT_FALSE(boxNode());
    EXPECT_FALSE(bars->getIsGiftCDBox());
    // Dropping the old period resets both stored values: -1 for no stamp, and the full 600 s in
    // place of the 120 left over.
    EXPECT_EQ(data()->getCountBoxTimeStamp(), -1.0);
    EXPECT_FLOAT_EQ(data()->getCountBoxRemainTime(), 600.0f);

    // A period of today resumes at the smaller time, settled at once.
    setClock(utc(2024, 5, 5, 9));
    data()->setCountBoxTimeStamp();
    setClock(utc(2024, 5, 5, 10));
    data()->setCountBoxRemainTime(120.0f);
    // The stored time is 120 s and the running one 300 s, so the label must start from two
    // minutes. Either 02:00 or 01:59 is accepted, since the 0.1 s step may already have crossed
    // the second.
    GameDelegate::countBoxRemainTime = 300.0f;
    bars = openGame();
    ASSERT_TRUE(bars);
    bars->initCountDownBox();
    EXPECT_FALSE(bars->getIsGiftCDBox());
    step(0.1);
    engine::Node* box = boxNode();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->getScale(), 0.53f);
    EXPECT_FLOAT_EQ(box->getPositionX(), engine::Director::getInstance()->getVisibleSize().width - 60.0f);
    EXPECT_TRUE(screenShows("01:59") || screenShows("02:00")) << screen();

    // A box granted during a period restarts it with the entrance.
    data()->addRewardTool(5);
    bars = openGame();
    ASSERT_TRUE(bars);
    bars->initCountDownBox();
    EXPECT_TRUE(bars->getIsGiftCDBox());
    // The grant replaces what was left of the running period with a full 600 s and moves the stamp
    // from 09:00 to 10:00. The reward list is emptied, so the same grant is not found again by a
    // later set-up.
    EXPECT_FLOAT_EQ(GameDelegate::countBoxRemainTime, 600.0f);
    EXPECT_EQ(data()->getCountBoxTimeStamp(), utc(2024, 5, 5, 10));
    EXPECT_TRUE(data()->getRewardVector().empty());
    step();
    engine::Node* entering = boxNode();
    ASSERT_TRUE(entering);
    // One step into the entrance the box is still almost invisible, unlike the resumed box, which
    // stood at 0.53 right away.
    EXPECT_LT(entering->getScale(), 0.1f);
}

TEST_F(CountDownBox, TheEntranceSwallowsTapsAndEndsInTheEventOnce) {
    GameUILayer* bars = openGame();
    ASSERT_TRUE(bars);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Counts over the dispatcher's whole log, which may hold earlier entries, so the checks
    // compare against a count taken before the entrance.
    auto ends = [dispatcher] {
        int count = 0;
        for (const auto& record : dispatcher->customLog()) {
            count += record.name == GAME_GIFT_CD_BOX_END ? 1 : 0;
        }
        return count;
    };
    const int before = ends();
    data()->addRewardTool(5);
    bars->initCountDownBox();
    step(0.5);
    EXPECT_FALSE(tapCell(0, 0)) << "the entrance swallows the board's taps";
    EXPECT_TRUE(screenShows("10:00"));
    // At 1.45 s the label is still frozen, though the count runs on underneath. At 1.75 s about
    // 598.25 s are left, so the label jumps straight to 09:58 without showing 09:59.
    step(0.95);
    EXPECT_TRUE(screenShows("10:00")) << "the label waits for the box to settle";
    step(0.3);
    EXPECT_EQ(ends(), before);
    EXPECT_TRUE(screenShows("09:58")) << screen();
    step(0.1);
    EXPECT_EQ(ends(), before + 1) << "the entrance ends at 1.8 s";
    // Two more seconds would expose a second event, and the tap that failed during the entrance
    // must now reach the board.
    step(2.0);
    EXPECT_EQ(ends(), before + 1);
    EXPECT_TRUE(tapCell(0, 0)) << "the game has started";
}

TEST_F(CountDownBox, TheLastSecondShowsZeroAndTheReadyBoxShakesAndOpensForAHundredCoins) {
    setClock(utc(2024, 5, 5, 9));
    data()->setCountBoxTimeStamp();
    setClock(utc(2024, 5, 5, 10));
    data()->setCountBoxRemainTime(0.9f);
    GameDelegate::countBoxRemainTime = 0.9f;
    GameUILayer* bars = openGame(99);
    ASSERT_TRUE(bars);
    // Opening the game lets a full second pass, enough for the tick to use up 0.9 s, so the
    // running count is set again just before the set-up.
    GameDelegate::countBoxRemainTime = 0.9f;
    bars->initCountDownBox();
    // About 0.4 s remain here: the label already reads zero, but the box is not ready until the
    // count has really run out.
    step(0.5);
    EXPECT_TRUE(screenShows("00:00")) << screen();
    EXPECT_FALSE(bars->isCountBoxReady());
    step(0.5);
    EXPECT_TRUE(bars->isCountBoxReady());
    // The ready box shakes at once, then every 3.5 s.
    engine::Node* box = boxNode();
    ASSERT_TRUE(box);
    engine::SkeletonNode* spine = nullptr;
    for (engine::Node* child : box->getChildren()) {
        // Keeps the first skeleton found; later children no longer change it.
        spine = spine ? spine : dynamic_cast<engine::SkeletonNode*>(child);
    }
    ASSERT_TRUE(spine);
    auto shakes = [spine] {
        int count = 0;
        for (const engine::SkeletonNode::Record& record : spine->getLog()) {
            // Only records without an event name count as a shake, so events logged while the same
            // animation plays do not inflate the number.
            count += record.animation == "lihe1_A2" && record.event.empty() ? 1 : 0;
        }
        return count;
    };
    step(0.7);
    EXPECT_EQ(shakes(), 1);
    // This reaches 3.7 s with still one shake; the next step, at 4.3 s, must show the second.
    step(3.0);
    EXPECT_EQ(shakes(), 1);
    step(0.6);
    EXPECT_EQ(shakes(), 2);
    EXPECT_FALSE(screenShows("00:00")) << "the bar goes";
    // Both counts are read before the tap, so only what this opening adds is checked.
    const int opened = data()->getCountBoxNum();
    const size_t notices = notificationCount(gamenotifications::kCoinsChanged);
    ASSERT_TRUE(tapPicture("kolibo/bigbox.png")) << screen();
    CDBoxRewardLayer* opening = onRunningScene<CDBoxRewardLayer>();
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->getLocalZOrder(), 99);
    // The stored period is cleared as soon as the box is tapped, long before the coins arrive. The
    // running count is left at zero or below, so the stored and running times differ from here on.
    EXPECT_EQ(data()->getCountBoxTimeStamp(), -1.0);
    EXPECT_FLOAT_EQ(data()->getCountBoxRemainTime(), 600.0f);
    EXPECT_EQ(data()->getCountBoxNum(), opened + 1);
    EXPECT_LE(GameDelegate::countBoxRemainTime, 0.0f) << "the running count is kept";
    // The payment falls between 2.6 and 2.8 s after the tap. The 99 coins become 199 with a single
    // notice, and the layer is gone by then.
    step(2.6);
    EXPECT_EQ(data()->getCurrentCoins(), 99) << "paid as the flight lands";
    step(0.2);
    EXPECT_EQ(data()->getCurrentCoins(), 199);
    EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), notices + 1);
    EXPECT_FALSE(onRunningScene<CDBoxRewardLayer>());
}

TEST_F(CountDownBox, AnOpeningGoneWithItsScenePaysNothing) {
    GameUILayer* bars = openGame(10);
    ASSERT_TRUE(bars);
    engine::Node* opening = CDBoxRewardLayer::create();
    ASSERT_TRUE(opening);
    game_->addChild(opening, 99);
    // The layer is removed at 2.0 s, before its payment is due. The 2 s after that run past the
    // due moment, so coins paid without the layer would show in the balance.
    step(2.0);
    opening->removeFromParent();
    step(2.0);
    EXPECT_EQ(data()->getCurrentCoins(), 10);
}

TEST_F(CountDownBox, TheSettleStyleSendsTheBoxAwayAndBack) {
    setClock(utc(2024, 5, 5, 9));
    // A stamp from the same day without a grant makes the box resume in place, so no entrance
    // interferes with the moves below.
    data()->setCountBoxTimeStamp();
    setClock(utc(2024, 5, 5, 10));
    GameUILayer* bars = openGame();
    ASSERT_TRUE(bars);
    bars->initCountDownBox();
    step();
    engine::Node* box = boxNode();
    ASSERT_TRUE(box);
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    bars->switchUIStyle(GameUILayer::kSettleStyle, nullptr);
    step(0.5);
    // The box goes beyond the right edge but is not rebuilt: the same node is checked again after
    // its return. It comes back to 50 from the edge, while a freshly resumed box stands at 60.
    EXPECT_FLOAT_EQ(box->getPositionX(), width + 50.0f);
    bars->switchUIStyle(GameUILayer::kNormalStyle, nullptr);
    step(0.5);
    EXPECT_FLOAT_EQ(box->getPositionX(), width - 50.0f);
}

}  // namespace
