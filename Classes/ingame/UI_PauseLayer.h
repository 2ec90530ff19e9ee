#pragma once

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "ingame/PauseMiddle.h"
#include "shop/OVPurchase.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class ImageMenuItem;
class Label;
class Layer;
class Sprite;
}  // namespace engine

// The full-screen pause dialog shown on a return to the foreground, over whatever scene runs: a sound
// switch, "continue" and, in its middle, a large ad, the timed special offer or the title picture.
// Continue may play an interstitial when the layer was opened with one allowed. `instance` is the live
// one (set by the constructor, cleared by the destructor), so that a second one is never stacked and
// the screens that count down or show ads hold back while it is up.
class UI_PauseLayer : public VoDialog {
public:
    static UI_PauseLayer* instance;
    // Posted when it closes; the settings dialog refreshes its buttons on it.
    static constexpr const char* kClosedNotification = "NOTIFICATION_CLOSEPAUSEDIALOG";

    UI_PauseLayer();
    ~UI_PauseLayer() override;

    // Null when init fails.
    static UI_PauseLayer* create(bool withInterstitial);
    using VoDialog::init;
    virtual bool init(bool withInterstitial);
    const char* kindName() const override { return "UI_PauseLayer"; }
    // The offer's count-down, scheduled only while the offer shows.
    void update(float dt) override;

    bool getWithInterstitial() const { return withInterstitial_; }

    void toSoundMenuItem(engine::Ref* sender);
    // The continue button, on touch-up-inside only; a null sender is the program closing it (no click).
    void toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void buyItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event);
    // Every purchase result of the app while it listens; a null error is a success.
    void productPurchaseCall(OVPurchase purchase, const char* error);
    // The large ad, once the delay after init has passed.
    void showADWithDelay();
    void ShowAD(float);
    // Continues without the click: the close after a successful purchase.
    void removeSp(engine::Ref* sender);
    void refreshTimeLabel();

private:
    void listenToPurchases();

    engine::Size screen_;
    int gamesPlayed_ = 0;  // games played + 1
    // It leaves at once; the shell only tells whether it has begun to.
    DialogShell shell_;
    float titleY_ = PauseMiddle::kTitleY;
    bool withInterstitial_ = false;
    PauseMiddle middle_;

    engine::ImageMenuItem* soundItem_ = nullptr;
    engine::Layer* front_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Label* heading_ = nullptr;
    engine::ControlButton* continueButton_ = nullptr;
};
