// The revive offer over a full board: the game scene's showRescueLayer copies the board's top onto the
// card, builds the dialog and adds it, and the dialog's first frame runs.
#include <benchmark/benchmark.h>

#include "GameOnFullBoard.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gamescene/GameScene.h"
#include "ingame/ReviveGameDialog.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

using boardbench::kFrame;

// Looks only at the scene's direct children and picks the dialog out by its runtime type; null
// means that none of them is a revive offer.
ReviveGameDialog* openOffer(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* offer = dynamic_cast<ReviveGameDialog*>(child)) {
            return offer;
        }
    }
    return nullptr;
}

void BM_OpenReviveDialog(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    // A constant clock gives each iteration the same time. The 64-bit operand matters, as the
    // product is far beyond 32 bits.
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    GameScene* scene = gamebench::runningGameOnFullBoard();
    if (!scene || !scene->getMapLayer()->canTouch()) {
        state.SkipWithError("the game scene did not settle on its full board");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        scene->showRescueLayer();
        director->step(kFrame);
        // Timing stops once the first frame is done, so the search, the removal and the second
        // frame are not measured.
        state.PauseTiming();
        ReviveGameDialog* offer = openOffer(scene);
        if (!offer) {
            state.SkipWithError("no revive offer was shown");
            // Leaves the loop instead of returning, so the clock source and store are still reset
            // below.
            break;
        }
        // Each offer goes before the next is opened; otherwise dialogs would pile up and openOffer
        // could return an earlier one.
        offer->removeFromParent();
        director->step(kFrame);
        state.ResumeTiming();
    }
    nimbo::Sta::setClockSource(nullptr);
    engine::KeyValueStore::getInstance()->reloadAfterKill();
}
BENCHMARK(BM_OpenReviveDialog)->Unit(benchmark::kMillisecond);

}  // namespace
