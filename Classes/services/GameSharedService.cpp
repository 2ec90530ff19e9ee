/*
 * Defers its work to the engine scheduler: the preload runs as a repeating task, and each public
 * hook registers a one-shot task that calls the private method doing the real job. Tasks are bound
 * to this object and a key, the hook's own name for the hooks. The outcome leaves through the
 * notification centre or, for coins, through the player data. The two state numbers are read when
 * the deferred task runs, so a setter called in between still decides the outcome.
 */
#include "services/GameSharedService.h"

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Device.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "sdk/core/StringUtil.h"

namespace {

constexpr int kCoinReason = 99;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

void post(const char* name) {
    engine::NotificationCenter::getInstance()->postNotification(name);
}

}  // namespace

namespace {
engine::ProcessInstance<GameSharedService> gInstance("GameSharedService");
}  // namespace

GameSharedService* GameSharedService::getGameInstance() {
    return gInstance.get([] { return new GameSharedService(); });
}

void GameSharedService::preloadSoundEffect() {
    engine::AudioPlayer::getInstance()->preloadMusic(kBackgroundMusic);
    // Repeats without limit; the tick removes itself, using this same key and target, once the
    // table is used up.
    scheduler()->schedule([this](float dt) { _preloadSoundEffect(dt); }, this, kPreloadInterval,
                          engine::Scheduler::kRepeatForever, 0.0f, false, kPreloadKey);
}

void GameSharedService::_preloadSoundEffect(float /*dt*/) {
    // The index is never reset. Indexes 0 to 13 give the fourteen names and index 14 the null, so
    // the fifteenth tick unschedules; a later preload call ticks once and stops again.
    const char* file = effectIndex_ >= 0 && static_cast<size_t>(effectIndex_) < soundEffectFileNames.size()
                           ? soundEffectFileNames[static_cast<size_t>(effectIndex_)]
                           : nullptr;
    if (!file) {
        scheduler()->unschedule(kPreloadKey, this);
        return;
    }
    engine::AudioPlayer::getInstance()->preloadSound(file);
    ++effectIndex_;
}

void GameSharedService::nextFrame(const char* key, void (GameSharedService::*work)()) {
    // No interval, no repeat and no delay: the task runs once.
    scheduler()->schedule([this, work](float) { (this->*work)(); }, this, 0.0f, 0, 0.0f, false, key);
}

void GameSharedService::unlockFitness() {
    nextFrame("unlockFitness", &GameSharedService::postUnlockFitness);
}

void GameSharedService::addCoins() {
    nextFrame("addCoins", &GameSharedService::giftCoins);
}

void GameSharedService::onVideoCompleted() {
    nextFrame("onVideoCompleted", &GameSharedService::postVideoCompleted);
}

void GameSharedService::onUnityAdsVideoCompleted() {
    nextFrame("onUnityAdsVideoCompleted", &GameSharedService::rewardUnityAdsVideo);
}

void GameSharedService::postUnlockFitness() {
    post(kUnlockFitness);
}

void GameSharedService::giftCoins() {
    engine::Device::showMessageBox("Congratulations!",
                                   nimbo::StringUtil::format("You've got %d coins!", kHookCoins));
    GameDataService* data = GameDataService::getGameInstance();
    // The gift is added to the current total: 250 coins become 350.
    data->setCurrentCoins(data->getCurrentCoins() + kHookCoins, true, kCoinReason, kCoinReason);
}

void GameSharedService::postVideoCompleted() {
    // The state starts at 1, so the scene notification needs a prior setVideoUnlockState(0), and
    // each such call is good for one.
    if (videoUnlockState_ != 0) {
        post(kVideoUnlockTool);
        return;
    }
    post(kVideoUnlockScene);
    videoUnlockState_ = 1;
}

void GameSharedService::rewardUnityAdsVideo() {
    // Any other mode, including the initial 0, gives nothing.
    if (rewardMode_ == 2) {
        giftCoins();
        post(gamenotifications::kCoinsChanged);
    } else if (rewardMode_ == 1) {
        post(kUnityAdsUnlockItem);
    }
}
