#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EngineFixtureTest : public testsupport::EngineFixture {};

// The recorders a screen test reads: sounds, notifications, store writes and flushes, keyed callbacks.
TEST_F(EngineFixtureTest, RecordersSeeWhatTheTestMadeHappen) {
    AudioPlayer::getInstance()->playSound("sound/pop.mp3");
    NotificationCenter::getInstance()->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    KeyValueStore::getInstance()->setInt("GAME_COINS", 12);
    ASSERT_TRUE(KeyValueStore::getInstance()->flush());
    scene()->scheduleOnce([](float) {}, 0.5f, "_later");

    EXPECT_EQ(soundsPlayed(), std::vector<std::string>({"sound/pop.mp3"}));
    EXPECT_EQ(notificationsPosted(), std::vector<std::string>({"NOTIFICATION_COINS_NUM_CHANGE"}));
    EXPECT_EQ(storeWrites(), std::vector<std::string>({"GAME_COINS"}));
    EXPECT_EQ(storeFlushes(), 1u);
    EXPECT_EQ(pendingKeys(scene()), std::vector<std::string>({"_later"}));
    stepFor(0.5);
    EXPECT_EQ(firings(scene(), "_later"), 1u);
    EXPECT_TRUE(pendingKeys(scene()).empty());
}

// A listener that holds its own stack frame, the way a case's lambda capturing a local by
// reference does, added with a bare add and never removed.
void plantStackListener() {
    int heard = 0;
    Director::getInstance()->getEventDispatcher()->addCustomListener("planted_event",
                                                                     [&heard](CustomEvent*) { ++heard; });
}

int gTimerOwner = 0;

void plantTimer() {
    Director::getInstance()->getScheduler()->scheduleOnce([](float) {}, &gTimerOwner, 5.0f, "planted_timer");
}

// The teardown fails a case for what it left on the process, naming it, and leaves nothing of it to
// the next case either way.
class EngineFixtureLeftoverTest : public testsupport::EngineFixture {
protected:
    // Ends the case as the teardown does and gives what it reported, the failures joined.
    std::string report() {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            endCase();
        }
        std::string said;
        for (int i = 0; i < failures.size(); ++i) {
            said += failures.GetTestPartResult(i).message();
        }
        return said;
    }
};

TEST_F(EngineFixtureLeftoverTest, ACaseThatEndsWhatItAddedPasses) {
    int heard = 0;
    {
        const engine::Subscription listening =
            listenCustom("planted_event", [&heard](CustomEvent*) { ++heard; });
        scene()->addChild(Node::create());
        scene()->scheduleOnce([](float) {}, 5.0f, "on_the_scene");
        postCustomEvent("planted_event");
    }
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(report(), "");
}

TEST_F(EngineFixtureLeftoverTest, AListenerHoldingItsStackFailsTheCaseByName) {
    plantStackListener();
    const std::string said = report();
    EXPECT_NE(said.find("custom listener of \"planted_event\""), std::string::npos) << said;
    EXPECT_NE(said.find("plantStackListener"), std::string::npos) << said;
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EngineFixtureLeftoverTest, APendingTimerFailsTheCaseByKey) {
    plantTimer();
    const std::string said = report();
    EXPECT_NE(said.find("timer \"planted_timer\""), std::string::npos) << said;
    EXPECT_TRUE(pendingKeys(&gTimerOwner).empty());
}

TEST_F(EngineFixtureLeftoverTest, ANodeMadeDuringTheCaseAndStillAliveFailsIt) {
    Node* kept = Node::create();
    kept->setName("planted_node");
    kept->retain();  // as a member pointer of a manager that never lets it go would
    const std::string said = report();
    EXPECT_NE(said.find("a live node made during the case: engine::Node \"planted_node\""), std::string::npos)
        << said;
    kept->release();
}

}  // namespace
