#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// The application-wide shared service: one object for the process, made on first use and never
// freed. It preloads the game's sounds without stalling the first frames, one file per tick, and
// carries four hooks that re-post platform results on the next frame, which nothing in this build
// calls. It also holds the notification root node, under which the overlays that must stay above every
// scene (the video warning bar) attach themselves; nothing in this build sets one, so it stays null
// and those overlays show nothing. Engine thread only.
class GameSharedService : public engine::Ref {
public:
    // The background music, preloaded at once, then the effects, one per tick.
    static constexpr const char* kBackgroundMusic = "sound/bgmusic.mp3";
    static constexpr float kPreloadInterval = 0.05f;
    static constexpr const char* kPreloadKey = "_preloadSoundEffect";
    // Null-terminated.
    static constexpr std::array<const char*, 15> soundEffectFileNames = {
        "sound/bomb.mp3",        "sound/button.mp3",        "sound/close_button.mp3",
        "sound/collectGems.mp3", "sound/combo_amazing.mp3", "sound/combo_bravo.mp3",
        "sound/combo_cool.mp3",  "sound/combo_nice.mp3",    "sound/fly.mp3",
        "sound/gem.mp3",         "sound/goodjob.mp3",       "sound/qipan.mp3",
        "sound/tips.mp3",        "sound/zhaoxiang.mp3",     nullptr};

    // What the hooks post.
    static constexpr const char* kUnlockFitness = "NOTIFICATION_UNLOCK_FITNESS";
    static constexpr const char* kVideoUnlockTool = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL";
    static constexpr const char* kVideoUnlockScene = "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE";
    static constexpr const char* kUnityAdsUnlockItem = "NOTIFICATION_UNITYADS_UNLOCK_ITEM_SUCCESS";
    // The coins the coin hooks add, with their message.
    static constexpr int kHookCoins = 100;

    static GameSharedService* getGameInstance();

    // Preloads the background music, then one effect of the table every 0.05 s until the table ends.
    void preloadSoundEffect();
    // One preload tick.
    void _preloadSoundEffect(float dt);

    // Not retained: whoever sets it keeps it alive while it is set.
    void setNotificationRootNode(engine::Node* node) { notificationRoot_ = node; }
    engine::Node* getNotificationRootNode() const { return notificationRoot_; }

    // The hooks: each does its work on the next frame.
    // Posts kUnlockFitness.
    void unlockFitness();
    // A message box and 100 coins.
    void addCoins();
    // With the video unlock state set, posts kVideoUnlockTool; with 0, kVideoUnlockScene and sets it.
    void onVideoCompleted();
    // Reward mode 2: the message box, 100 coins and the coin notification; 1: kUnityAdsUnlockItem.
    void onUnityAdsVideoCompleted();

    void setRewardMode(int32_t mode) { rewardMode_ = mode; }
    void setVideoUnlockState(int32_t state) { videoUnlockState_ = state; }
    int32_t getVideoUnlockState() const { return videoUnlockState_; }

private:
    GameSharedService() = default;
    void nextFrame(const char* key, void (GameSharedService::*work)());
    void giftCoins();
    void postUnlockFitness();
    void postVideoCompleted();
    void rewardUnityAdsVideo();

    int32_t effectIndex_ = 0;
    engine::Node* notificationRoot_ = nullptr;
    int32_t rewardMode_ = 0;
    int32_t videoUnlockState_ = 1;
};
