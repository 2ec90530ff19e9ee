#pragma once

#include "toolkit/VoDialog.h"

// The timed revive offer. So far only what other screens rely on: `instance` is the open one (null
// while none is open), and its count-down can be paused and resumed. The clock (and with it the
// finish after which it never runs again), its buttons and the revive come with the in-game screens.
class UI_ResueLayer : public VoDialog {
public:
    static UI_ResueLayer* instance;

    UI_ResueLayer() = default;
    ~UI_ResueLayer() override;

    // Null when init fails.
    static UI_ResueLayer* create();
    bool init() override;
    const char* kindName() const override { return "UI_ResueLayer"; }

    // Stops the count-down, or lets it run again.
    void pauseTimer();
    void resumeTimer();
    bool isTimerRunning() const { return running_; }

private:
    bool running_ = false;
};
