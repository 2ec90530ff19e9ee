#pragma once

#include <array>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Label;
class Node;
class SkeletonNode;
}  // namespace engine

// The flip-a-card coin prize: five cards are dealt into a ring showing their coins (CARD_COINS, in card
// order), turn face down and swirl round a random number of steps; the player then picks one and wins
// the coins on it. The pick writes the flip-card feature's daily counters; done may show the feature's
// interstitial and posts kPlayedNotification. Nothing of the game opens it but
// VoUIMgr::ShowFlipCardLayer, which nothing calls.
class UI_FlipCardLayer : public VoDialog {
public:
    static constexpr std::array<int, 5> CARD_COINS = {25, 50, 75, 100, 125};
    // Where each card starts round the holder, and its starting turn in degrees.
    static const std::array<engine::Vec2, 5> initPositions;
    static constexpr std::array<float, 5> initAngles = {0.0f, -15.0f, 15.0f, -30.0f, 30.0f};
    // Posted when the done button closes it; nothing observes it.
    static constexpr const char* kPlayedNotification = "EVENT_FLIP_INTERPLAY";
    // When the swirl starts, and the length of one of its steps.
    static constexpr float kSwirlStart = 4.6666665f;
    static constexpr float kSwirlStep = 0.2f;

    // Null when init fails.
    static UI_FlipCardLayer* create();
    bool init() override;
    const char* kindName() const override { return "UI_FlipCardLayer"; }

    // The handlers, on touch-up-inside only. A card pays once; close pays nothing.
    void OnDrawCard(engine::Ref* sender, engine::ControlEvent event);
    void OnDone(engine::Ref* sender, engine::ControlEvent event);
    void OnClose(engine::Ref* sender, engine::ControlEvent event);

    int getChosenIndex() const { return chosenIndex_; }
    // The swirl drawn as the layer was built: its direction (0 or 1) and its number of steps (6 to 9).
    int getSwirlDirection() const { return swirlDir_; }
    int getSwirlSteps() const { return swirlSteps_; }

private:
    void enableCard(size_t index);
    void revealOthers();
    void showPrize();

    engine::Size size_;
    bool canDraw_ = true;
    int chosenIndex_ = -1;
    int swirlDir_ = 0;
    int swirlSteps_ = 0;
    engine::Label* chooseLabel_ = nullptr;
    engine::ControlButton* doneButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    std::array<engine::Node*, 5> cards_{};
    std::array<engine::ControlButton*, 5> cardButtons_{};
    std::array<engine::SkeletonNode*, 5> cardSpines_{};
    std::array<engine::Label*, 5> valueLabels_{};
    DialogShell shell_;
};
