#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "toolkit/VoDialog.h"

#include "engine/widgets/ControlButton.h"

class ZTLockCtlButton;

namespace engine {
class ColorLayer;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The timed revive offer: a ten-second clock runs down around a big digit while the player may continue
// for coins or for a rewarded video (an interstitial in its place), or skip. The clock's end, the skip
// or a continue closes it and tells the running game to revive or to end. A player who never had the
// free revive gets it through the video button, the rest of the layer blocked, a finger on it. The
// clock stands still under the exit and pause layers, and while the coin offer or the no-video tip it
// opened is up (they resume it as they close); once the layer closes, nothing runs it again.
// `instance` is the open one.
class UI_ResueLayer : public VoDialog {
public:
    static UI_ResueLayer* instance;
    // Seconds on the clock.
    static constexpr float kSeconds = 10.0f;

    UI_ResueLayer() = default;
    ~UI_ResueLayer() override;

    // Null when init fails.
    static UI_ResueLayer* create();
    bool init() override;
    virtual void initPara();
    const char* kindName() const override { return "UI_ResueLayer"; }
    // The clock, every frame.
    void update(float dt) override;

    int getPrice() const { return price_; }
    bool isGuide() const { return guide_; }
    float getRemaining() const { return remaining_; }
    int getShownDigit() const { return shownDigit_; }
    bool isFinished() const { return finished_; }
    bool offersVideo() const { return videoButton_ != nullptr; }

    // Stops the count-down, or lets it run again; neither acts once the layer is closing.
    void pauseTimer();
    void resumeTimer();
    bool isTimerRunning() const { return running_; }

    // The free revive's cover and finger, or none.
    void ShowGuideCover(bool show);

    // The ad's answers: a reward of any kind counts; each close drops its own listener and acts only
    // on its kind (16, or 8 for the interstitial).
    void OnVideoDidReward(AdTypes type, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes type, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes type, const std::string& placement, const std::string& extra);

private:
    void buildCoinsPart(float top);
    void buildVideoPart(float top);
    void ShowFinish();
    void startGuide();
    void Refresh();
    void fadeOutFinish();
    void OnSkip(engine::Ref* sender, engine::ControlEvent event);
    void OnContinue(engine::Ref* sender, engine::ControlEvent event);
    void OnFreeVideo(engine::Ref* sender, engine::ControlEvent event);
    void disableButtons();
    void PlayNextLevel();
    static void ExitFinishCall(bool revive);

    int price_ = 200;
    int gamesPlayed_ = 0;
    bool guide_ = false;
    float remaining_ = kSeconds;
    double accumulator_ = 0.2;
    int shownDigit_ = 10;
    int currentDigit_ = 10;
    float textRatio_ = 0.48f;
    bool revive_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool rewarded_ = false;
    engine::Sprite* ring_ = nullptr;
    engine::ProgressTimer* progress_ = nullptr;
    engine::Sprite* digit_ = nullptr;
    ZTLockCtlButton* skipButton_ = nullptr;
    engine::Sprite* coinsPlaque_ = nullptr;
    ZTLockCtlButton* coinsButton_ = nullptr;
    engine::Sprite* videoPlaque_ = nullptr;
    ZTLockCtlButton* videoButton_ = nullptr;
    engine::ColorLayer* guideCover_ = nullptr;
};
