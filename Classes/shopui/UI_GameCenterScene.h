#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The more-games screen. So far only what other code relies on: `instance` is the live one (set by
// the constructor, cleared by the destructor), and its top bar holds the coin icon that coin flights
// land on while it is open. Its list of games, buttons and coin bonus come with the shop's screens.
class UI_GameCenterScene : public engine::Layer {
public:
    static UI_GameCenterScene* instance;

    UI_GameCenterScene();
    ~UI_GameCenterScene() override;

    // Null when init fails. fromCoinBubble: opened from the hall's coin bubble.
    static UI_GameCenterScene* create(bool fromCoinBubble);
    // A new scene holding the screen, for pushing over the running one.
    static engine::Scene* scene(bool fromCoinBubble);
    bool init() override;
    const char* kindName() const override { return "UI_GameCenterScene"; }
    // The top bar with its coin box.
    virtual void initTopUI();

    bool isFromCoinBubble() const { return fromCoinBubble_; }
    // The coin icon of the top bar; null when its picture could not be loaded.
    engine::Sprite* getTopCoinIcon() const { return coinIcon_; }

private:
    bool fromCoinBubble_ = false;
    engine::Sprite* coinIcon_ = nullptr;  // in the coin box of the top bar
};
