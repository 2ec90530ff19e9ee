// What a frame of the more-games screen costs while it is busiest: a list of 40 apps scrolling, its
// panels popping in, the coin count counting and the bubble's coins flying to the top bar.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "bench/support/GameBenchScene.h"
#include "bench/support/MoreGamesList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/TableView.h"
#include "shopui/UI_GameCenterScene.h"
#include "tests/support/TempDir.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The screen is opened from the hall's bubble every 1.5 s: its panels pop in, the bonus's coins fly
// from 0.3 s and the count follows the coins 0.8 s later, while the list scrolls to its end.
void BM_MoreGamesSceneFrame(benchmark::State& state) {
    testsupport::TempDir writable;
    benchsupport::freshGameScene(writable.path());
    ZTUtilities::getInstance()->setMore(benchsupport::moreGames(40));
    engine::Director* director = engine::Director::getInstance();
    constexpr int kFramesAnOpening = 90;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesAnOpening == 0) {
            state.PauseTiming();
            if (UI_GameCenterScene::instance) {
                director->popScene();
                director->step(0.0f);
            }
            director->pushScene(UI_GameCenterScene::scene(true));
            director->step(0.0f);
            if (engine::TableView* table = UI_GameCenterScene::instance->getTableView()) {
                table->setContentOffsetOverTime(engine::Vec2(0.0f, 0.0f), 1.5f);
            }
            state.ResumeTiming();
        }
        director->step(1.0f / 60.0f);
        ++frame;
    }
    director->popScene();
    director->step(0.0f);
}
BENCHMARK(BM_MoreGamesSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
