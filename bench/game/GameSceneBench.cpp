// The running game scene's frame once the board is full: the scene's own per-frame work (play time,
// the input watchdog, the add tip's countdown), the bars, the board's culled cells and the effect
// layer, with nothing animating.
#include <benchmark/benchmark.h>

#include "GameOnFullBoard.h"
#include "board/GameModel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gamescene/GameScene.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

using boardbench::kFrame;

void BM_GameSceneFrame(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    GameScene* scene = gamebench::runningGameOnFullBoard();
    if (!scene || !scene->getMapLayer()->canTouch() || scene->getMapLayer()->getQueuedAnimations() != 0) {
        state.SkipWithError("the game scene did not settle on its full board");
        return;
    }
    // Play time runs from the first move on, as in a game under way.
    GameModel::getInstance()->setIsOperateStart(true);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->step(kFrame);
    }
    state.counters["cells"] =
        static_cast<double>(scene->getMapLayer()->getRowCount() * scene->getMapLayer()->getColumnCount());
    nimbo::Sta::setClockSource(nullptr);
    engine::KeyValueStore::getInstance()->reloadAfterKill();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
