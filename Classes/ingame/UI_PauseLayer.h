#pragma once

#include "toolkit/VoDialog.h"

// The pause dialog shown on the return to the foreground. So far only what other code relies on:
// `instance` is the live one (set by the constructor, cleared by the destructor), so that a second
// one is never stacked, and it knows whether an interstitial may follow when the player goes on. Its
// content comes with the in-game screens.
class UI_PauseLayer : public VoDialog {
public:
    static UI_PauseLayer* instance;
    // Posted when it closes; the settings dialog refreshes its buttons on it.
    static constexpr const char* kClosedNotification = "NOTIFICATION_CLOSEPAUSEDIALOG";

    UI_PauseLayer();
    ~UI_PauseLayer() override;

    // Null when init fails.
    static UI_PauseLayer* create(bool withInterstitial);
    bool init() override;
    const char* kindName() const override { return "UI_PauseLayer"; }

    bool getWithInterstitial() const { return withInterstitial_; }

private:
    bool withInterstitial_ = false;
};
