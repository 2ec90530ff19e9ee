#include "gameflow/GameInterface.h"

#include "board/GameDelegate.h"
#include "engine/scene/Director.h"
#include "toolkit/UI_Creator.h"

namespace {

constexpr float kSceneFadeSeconds = 0.3f;

}  // namespace

GameInterface* GameInterface::GetInstance() {
    static GameInterface* instance = new GameInterface();
    return instance;
}

void GameInterface::GotoGame() {
    engine::Director::getInstance()->replaceSceneWithFade(UI_Creator::createGameScene(), kSceneFadeSeconds);
}

bool GameInterface::IsInGame() const {
    return getDelegate() != nullptr;
}

engine::Vec2 GameInterface::GetTopGemIconPos() const {
    GameDelegate* game = getDelegate();
    return game ? game->GetTopGemIconPos() : engine::Vec2();
}
