#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

Scene* freshScene() {
    Log::setEcho(false);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->replaceScene(scene);
    director->step(0.0f);
    return scene;
}

// One frame of a 10,000-node tree (100 rows of 100 nodes) with 2,000 running actions.
void BM_FrameStep(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    std::vector<Node*> all;
    Node* row = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % 100 == 0) {
            row = Node::create();
            scene->addChild(row);
            all.push_back(row);
            continue;
        }
        Node* node = Node::create();
        row->addChild(node, i % 7);
        all.push_back(node);
    }
    for (int i = 0; i < 2000; ++i) {
        all[static_cast<size_t>(i) * all.size() / 2000]->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
    }
    Director* director = Director::getInstance();
    director->step(1.0f / 60.0f);
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    state.counters["nodes"] = static_cast<double>(Node::liveCount());
}
BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One touch (began and ended) through 1,000 listeners on nodes of the running scene.
void BM_TouchDispatch(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < listeners; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 10);
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        dispatcher->addListenerWithSceneGraphPriority(listener, node);
    }
    Director::getInstance()->step(0.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Input::tap(Vec2(10, 10)));
    }
}
BENCHMARK(BM_TouchDispatch)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
