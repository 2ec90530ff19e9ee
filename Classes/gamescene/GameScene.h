#pragma once

#include "board/GameDelegate.h"
#include "engine/scene/Scene.h"

// The scene in which one game is played. So far only what other code relies on: it is made through
// UI_Creator::createGameScene and is the game's delegate while it is on screen (registered on entering,
// cleared on leaving while it is still the one registered). The board, bars, buttons and the flow of a
// game come with the game scene's own work.
class GameScene : public engine::Scene, private GameDelegate {
public:
    GameScene() = default;
    bool init() override;
    const char* kindName() const override { return "GameScene"; }

    void onEnter() override;
    void onExit() override;

private:
    // No top bar yet: coin flights land at the origin.
    engine::Vec2 GetTopGemIconPos() override { return engine::Vec2(); }
};
