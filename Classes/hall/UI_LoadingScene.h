#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class ProgressTimer;
class Scene;
}  // namespace engine

// The first scene of every start and restart: it records the launch, shows the title, a "loading"
// text and a bar, waits a short, bounded time for the server time, then opens the tutorial game for a
// new player and the hall on its start page for everyone else. It has no buttons; the player watches.
class UI_LoadingScene : public engine::Layer {
public:
    // How long the server-time wait may last, and how often the time is read meanwhile.
    static constexpr float kTimeBudget = 1.0f;
    static constexpr double kPollInterval = 0.25;

    // A scene holding the hall's background and the loading layer above it.
    static engine::Scene* createScene();
    // Null when init fails.
    static UI_LoadingScene* create();
    bool init() override;
    const char* kindName() const override { return "UI_LoadingScene"; }

    void onEnter() override;
    // The server-time wait, every frame while it polls.
    void update(float dt) override;

    // The ad consent when it is still open; loading goes on after it, whatever the answer.
    void ShowConsentDlg();
    // The banner, the first fill to 90 % in 1.0 s, then the server-time wait.
    void continueLoading();
    // At the end of the first fill: on at once when the server time is known, else poll for it.
    void startToGetTime();
    // The last fill, to 100 %, then the next scene; runs once.
    void continueProgress();
    // Leaves for the tutorial game or the hall.
    void FinishLoading();
    // Ends the wait for the server time at once (nothing calls it).
    void resumeProgress();
    // How full the bar is, 0 to 100; 0 without its pictures.
    float getPercentage() const;

private:
    static bool serverTimeKnown();
    void stopWaiting();

    engine::Size designSize_;
    engine::ProgressTimer* bar_ = nullptr;
    float timeBudget_ = kTimeBudget;
    double pollClock_ = 0.0;
    bool waitingForTime_ = true;
    bool mayContinue_ = true;
    bool polling_ = false;
};
