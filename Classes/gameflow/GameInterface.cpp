#include "gameflow/GameInterface.h"

#include "board/GameDelegate.h"

GameInterface* GameInterface::GetInstance() {
    static GameInterface* instance = new GameInterface();
    return instance;
}

bool GameInterface::IsInGame() const {
    return getDelegate() != nullptr;
}

engine::Vec2 GameInterface::GetTopGemIconPos() const {
    GameDelegate* game = getDelegate();
    return game ? game->GetTopGemIconPos() : engine::Vec2();
}
