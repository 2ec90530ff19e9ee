// An empty scene on a phone-sized view, for benchmarks of what screens cost a frame.
#pragma once

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace benchsupport {

// Silences the log, points the assets at the generated ones, and runs a fresh scene for one frame.
inline engine::Scene* freshScene() {
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) {
        engine::View* view = engine::View::create("bench");
        view->setFrameSize(engine::Size(1080, 1920));
        view->setDesignResolutionSize(750, 1334, engine::View::Policy::ShowAll);
        director->setView(view);
    }
    engine::Scene* scene = engine::Scene::create();
    director->replaceScene(scene);
    director->step(0.0f);
    return scene;
}

}  // namespace benchsupport
