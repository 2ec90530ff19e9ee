// The shared service: the sounds preloaded one a tick, and the hooks that do their work on the next
// frame.

#include "services/GameSharedService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::AudioRecord;
using testsupport::GameFixture;

// Drives the shared service frame by frame and compares what it leaves behind: audio records,
// posted notifications, message boxes, coins and the unlock state. The preload test steps 60
// frames and watches the loaded effects grow along the service's own file table. The hook test
// runs its cases through one loop: set the state, call the hook, see no post yet, step one frame,
// then compare. The service instance is shared between cases, so each case sets its state first
// and measures differences from before the call.
class SharedService : public GameFixture {
protected:
    static GameSharedService* service() { return GameSharedService::getGameInstance(); }
    // Keeps the order in which the files were recorded, so back() of the result is the latest one
    // loaded.
    static std::vector<std::string> preloaded(AudioRecord::Kind kind) {
        std::vector<std::string> files;
        for (const AudioRecord& record : audio()->records()) {
            if (record.kind == kind) {
                files.push_back(record.file);
            }
        }
        return files;
    }
};

TEST_F(SharedService, PreloadsTheMusicAtOnceThenOneEffectATickUntilTheTableEnds) {
    service()->preloadSoundEffect();
    // Checked before the first step: the music is requested inside the call itself, the effects
    // are not.
    EXPECT_EQ(preloaded(AudioRecord::Kind::PreloadMusic), std::vector<std::string>{"sound/bgmusic.mp3"});
    EXPECT_TRUE(preloaded(AudioRecord::Kind::PreloadSound).empty());
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    double lastAt = 0.0;
    // A step counts as 1/60 s here, so 0.05 s is 3 frames: with the first effect on frame 1, the
    // 14th falls on frame 1 + 13 * 3 = 40, or 0.667 s. The frames left up to 60 would show a 15th
    // load.
    for (int frames = 1; frames <= 60; ++frames) {
        const size_t before = preloaded(AudioRecord::Kind::PreloadSound).size();
        step();
        const std::vector<std::string> effects = preloaded(AudioRecord::Kind::PreloadSound);
        // Fatal, since the check below looks at one new file and uses the old count as its index
        // in the table.
        ASSERT_LE(effects.size(), before + 1) << "no frame loads more than one file";
        if (effects.size() > before) {
            EXPECT_EQ(effects.back(), GameSharedService::soundEffectFileNames[before]);
            lastAt = frames / 60.0;
        }
    }
    EXPECT_EQ(preloaded(AudioRecord::Kind::PreloadSound).size(), 14u);
    // Every 0.05 s from the first frame on: the last of the 14 about 0.7 s after the start.
    EXPECT_NEAR(lastAt, 0.67, 0.04);
    EXPECT_FALSE(scheduler->isScheduled(GameSharedService::kPreloadKey, service())) << "the end stops it";
}

TEST_F(SharedService, TheHooksWorkOnTheNextFrame) {
    const struct {
        const char* hook;
        // A member pointer lets one loop drive all the hooks; this works because they share the
        // signature void().
        void (GameSharedService::*call)();
        int rewardMode;
        int unlockState;
        // Mode 2 lists kCoinsChanged although the credit's own post is stripped below: that row
        // expects the notification twice.
        std::vector<std::string> posts;  // beside the coin notification of the coin credit
        int coins;
        int unlockStateAfter;
    } hooks[] = {
        {"unlockFitness", &GameSharedService::unlockFitness, 0, 1, {GameSharedService::kUnlockFitness}, 0, 1},
        {"addCoins", &GameSharedService::addCoins, 0, 1, {}, 100, 1},
        {"onVideoCompleted, state set",
         &GameSharedService::onVideoCompleted,
         0,
         1,
         {GameSharedService::kVideoUnlockTool},
         0,
         1},
        {"onVideoCompleted, state 0",
         &GameSharedService::onVideoCompleted,
         0,
         0,
         {GameSharedService::kVideoUnlockScene},
         0,
         1},
        {"onUnityAdsVideoCompleted, mode 2",
         &GameSharedService::onUnityAdsVideoCompleted,
         2,
         1,
         {gamenotifications::kCoinsChanged},
         100,
         1},
        {"onUnityAdsVideoCompleted, mode 1",
         &GameSharedService::onUnityAdsVideoCompleted,
         1,
         1,
         {GameSharedService::kUnityAdsUnlockItem},
         0,
         1},
        {"onUnityAdsVideoCompleted, mode 0", &GameSharedService::onUnityAdsVideoCompleted, 0, 1, {}, 0, 1},
    };
    for (const auto& h : hooks) {
        SCOPED_TRACE(h.hook);
        // Both values would otherwise carry over: the row before "state 0" leaves the unlock state
        // at 1.
        service()->setRewardMode(h.rewardMode);
        service()->setVideoUnlockState(h.unlockState);
        const int coins = data()->getCurrentCoins();
        const size_t boxes = engine::Device::getMessageBoxes().size();
        const std::vector<std::string> postsBefore = notificationsPosted();
        (service()->*h.call)();
        EXPECT_EQ(notificationsPosted(), postsBefore) << "nothing happens inside the call";
        step();
        std::vector<std::string> posted = notificationsPosted();
        // Cuts the posts of earlier rows from the front, leaving what this hook's frame added.
        posted.erase(posted.begin(), posted.begin() + static_cast<long>(postsBefore.size()));
        if (h.coins > 0) {
            // The credit itself tells of the coins first.
            ASSERT_FALSE(posted.empty());
            EXPECT_EQ(posted.front(), gamenotifications::kCoinsChanged);
            posted.erase(posted.begin());
            // Fatal, because back() on an empty list is undefined.
            ASSERT_EQ(engine::Device::getMessageBoxes().size(), boxes + 1);
            EXPECT_EQ(engine::Device::getMessageBoxes().back().title, "Congratulations!");
            EXPECT_EQ(engine::Device::getMessageBoxes().back().text, "You've got 100 coins!");
        } else {
            EXPECT_EQ(engine::Device::getMessageBoxes().size(), boxes);
        }
        EXPECT_EQ(posted, h.posts);
        EXPECT_EQ(data()->getCurrentCoins(), coins + h.coins);
        // The state 0 row ends at 1: that completion posts the scene unlock and also sets the
        // state, while a state already set yields the tool post.
        EXPECT_EQ(service()->getVideoUnlockState(), h.unlockStateAfter);
    }
}

TEST_F(SharedService, TheNotificationRootStaysNullUnlessSet) {
    EXPECT_EQ(service()->getNotificationRootNode(), nullptr);
}

}  // namespace
