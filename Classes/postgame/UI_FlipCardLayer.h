#pragma once

#include <array>

#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

// The flip-a-card coin prize: five cards, each worth one of CARD_COINS in card order; the player picks
// one and wins its coins, and the flip-card feature's daily counters are written. So far the cards lie
// face down in a ring from the start, with a close button and, after the pick, a done button; the
// deal, the swirl, the card faces and the interstitial on done come with the post-game screens. Nothing
// of the game opens it but VoUIMgr::ShowFlipCardLayer, which nothing calls.
class UI_FlipCardLayer : public VoDialog {
public:
    static constexpr std::array<int, 5> CARD_COINS = {25, 50, 75, 100, 125};
    // Posted when the done button closes it; nothing observes it.
    static constexpr const char* kPlayedNotification = "EVENT_FLIP_INTERPLAY";

    // Null when init fails.
    static UI_FlipCardLayer* create();
    bool init() override;
    const char* kindName() const override { return "UI_FlipCardLayer"; }

    // The handlers, on touch-up-inside only. A card pays once; close pays nothing.
    void OnDrawCard(engine::Ref* sender, engine::ControlEvent event);
    void OnDone(engine::Ref* sender, engine::ControlEvent event);
    void OnClose(engine::Ref* sender, engine::ControlEvent event);

    int getChosenIndex() const { return chosenIndex_; }

private:
    bool canDraw_ = true;
    int chosenIndex_ = -1;
    engine::ControlButton* doneButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    std::array<engine::ControlButton*, 5> cardButtons_{};
    DialogShell shell_;
};
