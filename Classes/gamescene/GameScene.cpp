#include "gamescene/GameScene.h"

#include "gameflow/GameInterface.h"

bool GameScene::init() {
    return Scene::init();
}

void GameScene::onEnter() {
    Scene::onEnter();
    GameInterface::GetInstance()->setDelegate(this);
}

void GameScene::onExit() {
    GameInterface* game = GameInterface::GetInstance();
    if (game->getDelegate() == this) {
        game->setDelegate(nullptr);
    }
    Scene::onExit();
}
