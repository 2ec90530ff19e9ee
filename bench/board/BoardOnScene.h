#pragma once

// The engine as the board benchmarks run it: the generated assets, a view of a phone's size, a player
// past the tutorial, and boards on a scene of their own.

#include "app/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "gamescene/GameMapLayer.h"

namespace boardbench {

constexpr float kFrame = 1.0f / 60.0f;

inline void setUpEngine() {
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) {
        engine::View* view = engine::View::create("bench");
        view->setFrameSize(engine::Size(1080.0f, 1920.0f));
        director->setView(view);
    }
    GameDataService::getGameInstance()->SetGuided(true);
}

// An empty board on a new running scene; the scene before it goes with the next frame.
inline GameMapLayer* boardOnNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    GameMapLayer* board = GameMapLayer::create();
    scene->addChild(board);
    return board;
}

}  // namespace boardbench
