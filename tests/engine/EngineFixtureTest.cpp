#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/KeyValueStore.h"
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

}  // namespace
