// One frame of the running game scene on a full 96 × 9 board while the prize wheel slows down over it:
// the pegs tested against the pointer, the pointer wobbling, the tick, beside the scene's own frame.
#include <benchmark/benchmark.h>

#include "GameOnFullBoard.h"
#include "board/GameModel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gamescene/GameScene.h"
#include "ingame/UI_PrizeDrawLayer.h"
#include "ingame/UI_PrizeReward.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

using boardbench::kFrame;

// A wheel as the game scene opens it, already slowing as after a paid video.
UI_PrizeDrawLayer* slowingWheel(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<UI_PrizeDrawLayer*>(child) || dynamic_cast<UI_PrizeReward*>(child)) {
            child->removeFromParent();
        }
    }
    UI_PrizeDrawLayer* wheel = UI_PrizeDrawLayer::create(UI_PrizeDrawLayer::kVideoSource, 4, nullptr,
                                                         engine::Vec2(100, 1800), engine::Vec2(), false);
    scene->addChild(wheel, 198, 101);
    engine::Director::getInstance()->step(kFrame);
    wheel->startSlowing();
    return wheel;
}

void BM_PrizeWheelFrame(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    GameScene* scene = gamebench::runningGameOnFullBoard();
    if (!scene || !scene->getMapLayer()->canTouch()) {
        state.SkipWithError("the game scene did not settle on its full board");
        return;
    }
    GameModel::getInstance()->setIsOperateStart(true);
    engine::Director* director = engine::Director::getInstance();
    UI_PrizeDrawLayer* wheel = slowingWheel(scene);
    size_t spins = 1;
    for (auto _ : state) {
        if (wheel->getSpinState() != UI_PrizeDrawLayer::kSlowing) {
            state.PauseTiming();
            wheel = slowingWheel(scene);
            ++spins;
            state.ResumeTiming();
        }
        director->step(kFrame);
    }
    state.counters["spins"] = static_cast<double>(spins);
    nimbo::Sta::setClockSource(nullptr);
    engine::KeyValueStore::getInstance()->reloadAfterKill();
}
BENCHMARK(BM_PrizeWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
