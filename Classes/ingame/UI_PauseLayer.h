#pragma once

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Layer;
}

// The full-screen pause dialog shown on a return to the foreground, over whatever scene runs. So far
// the title, the "pause" heading and the continue button, which closes it; `instance` is the live one
// (set by the constructor, cleared by the destructor), so that a second one is never stacked, and it
// knows whether an interstitial may follow when the player goes on. The sound switch, the large ad and
// the special offer come with the in-game screens.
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

    // The continue button, on touch-up-inside only; a null sender is the program closing it (no click).
    void toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event);

private:
    engine::Size screen_;
    bool withInterstitial_ = false;
    bool closing_ = false;
};
