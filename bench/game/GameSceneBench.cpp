// The running game scene's frame once the board is full: the scene's own per-frame work (play time,
// the input watchdog, the add tip's countdown), the bars, the board's culled cells and the effect
// layer, with nothing animating.
#include <benchmark/benchmark.h>

#include "BoardOnScene.h"
#include "board/GameModel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using boardbench::kFrame;

// A normal game started as a player starts one, its start animations over, the board then filled to
// 96 × 9 with a third of the cells dead.
GameScene* runningGameOnFullBoard() {
    boardbench::setUpEngine();
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    engine::Director* director = engine::Director::getInstance();
    GameInterface::GetInstance()->GotoGame();
    director->step(kFrame);
    GameScene* scene = nullptr;
    // The cross-fade, the start wait and the cells coming in.
    for (int frame = 0; frame < 600; ++frame) {
        director->step(kFrame);
        scene = dynamic_cast<GameScene*>(director->getRunningScene());
        if (scene && frame > 240 && scene->getMapLayer()->canTouch()) {
            break;
        }
    }
    if (!scene) {
        return nullptr;
    }
    GameMapLayer* board = scene->getMapLayer();
    for (int r = 0; r < board->getRowCount(); ++r) {
        for (int c = 0; c < board->getColumnCount(); ++c) {
            NumberCube* cube = board->addCube(r, c, (r * 7 + c) % 9 + 1, false);
            cube->setEnabled((r + c) % 3 != 0, false);
        }
    }
    board->updateMapInnerHeight(false);
    for (int frame = 0; frame < 120; ++frame) {
        director->step(kFrame);
    }
    return scene;
}

void BM_GameSceneFrame(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    GameScene* scene = runningGameOnFullBoard();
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
