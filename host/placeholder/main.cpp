// Boots the engine, runs a few frames of an empty scene and prints what ran. The desktop host with the
// Java side replaces this program.
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

int main() {
    engine::Log::setEcho(false);
    engine::Director* director = engine::Director::getInstance();
    engine::View* view = engine::View::create("HelloWorld");
    view->setFrameSize(engine::Size(1080, 1920));
    view->setDesignResolutionSize(750, 1334, engine::View::Policy::ShowAll);
    director->setView(view);
    director->runWithScene(engine::Scene::create());
    for (int i = 0; i < 5; ++i) {
        director->step(1.0f / 60.0f);
    }
    engine::Size win = director->getWinSize();
    std::printf("engine: %llu frames, %.4f s, window %.0f x %.0f, scene %s with %zu children\n",
                static_cast<unsigned long long>(director->getTotalFrames()), director->getTotalTime(),
                win.width, win.height, director->getRunningScene()->kindName(),
                director->getRunningScene()->getChildrenCount());
    return 0;
}
