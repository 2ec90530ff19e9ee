#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "ingame/PauseMiddle.h"
#include "shop/OVPurchase.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The full-screen confirmation the back key toggles on any scene: "continue" closes it, "exit" saves
// what must outlive the app and ends it 0.1 s later. Its middle shows a large ad, the timed special
// offer or the title picture, as the pause layer's does. A plain layer, not a dialog: no pop sound, and
// it posts the dialog notifications itself as it is made and destroyed. `instance` is the live one (set
// by the constructor, cleared by the destructor).
class UI_ExitLayer : public engine::Layer {
public:
    static UI_ExitLayer* instance;
    // The key of the app's end on the layer's scheduler, and its delay after the exit tap.
    static constexpr const char* kExitKey = "exit";
    static constexpr float kExitDelay = 0.1f;

    UI_ExitLayer();
    ~UI_ExitLayer() override;

    bool init() override;
    const char* kindName() const override { return "UI_ExitLayer"; }
    void onEnter() override;
    // The offer's count-down, scheduled only while the offer shows.
    void update(float dt) override;

    // The buttons, on touch-up-inside only.
    void toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toExitMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void buyItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event);
    // Every purchase result of the app while it listens; a null error is a success.
    void productPurchaseCall(OVPurchase purchase, const char* error);
    void showADWithDelay();
    void ShowAD(float);
    // Closes without the click: after a successful purchase, and on the second back press (which
    // leaves the purchase listener to the destructor).
    void removeSp(engine::Ref* sender);
    void removeLayer();
    void refreshTimeLabel();

private:
    void listenToPurchases();
    void close(bool click, bool dropListener);
    engine::ControlButton* addButton(const char* picture, const char* key, float x, float y,
                                     void (UI_ExitLayer::*handler)(engine::Ref*, engine::ControlEvent));

    engine::Size screen_;
    int gamesPlayed_ = 0;  // games played + 1
    // It leaves at once; the shell only lets the first close act.
    DialogShell shell_;
    bool exiting_ = false;
    float titleY_ = PauseMiddle::kTitleY;
    PauseMiddle middle_;

    engine::Layer* front_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Label* heading_ = nullptr;
    engine::ControlButton* continueButton_ = nullptr;
    engine::ControlButton* exitButton_ = nullptr;
};
