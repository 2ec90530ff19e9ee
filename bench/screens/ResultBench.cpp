// What opening the result layer costs the frame it appears in.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bench/support/GameBenchScene.h"
#include "bench/support/MoreGamesList.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "postgame/UI_FinishLayer.h"
#include "sdk/config/AppMoreItem.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The result layer of a normal game with the more-games row of six games: its title, score and best,
// star bar and flight, buttons and row, from create to the end of its first frame.
void BM_OpenResultLayer(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = benchsupport::freshGameScene(writable.path());
    GameDataService* player = GameDataService::getGameInstance();
    player->setPlayTimes(8);
    // Six games, each shown by its name without its button.
    ZTUtilities::getInstance()->setMore(benchsupport::moreGames(6));
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        UI_FinishLayer* layer =
            UI_FinishLayer::create(1234, 0, false, true, 90.0f, 0.0, false, false, 0, 0, 0, 0);
        scene->addChild(layer, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        layer->removeFromParent();
        director->step(1.0f / 60.0f);
        player->setStarPreNum(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenResultLayer)->Unit(benchmark::kMicrosecond);

}  // namespace
