// What opening the ranking match dialog costs the frame it appears in.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "activities/UI_MatchDialog.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameDataService.h"
#include "bench/support/GameBenchScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

// A day into the shipped calendar's match of 25 January 2024 (08:00 to 28 January, 00:00 UTC): its
// table of 100 rows, the player's last shown places 50th, so that the player's row starts its move, on
// the running scene from create to the end of its first frame.
void BM_OpenRankingMatchDialog(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = benchsupport::freshGameScene(writable.path());
    nimbo::Sta::setClockSource([] { return static_cast<std::int64_t>(1706256000) * 1000000; });
    GameDataService::getGameInstance()->setActiveGameOpen(true);
    GameDataService::getGameInstance()->setFirstShowActionGuide(1, true);
    ActivityManager::instance()->initData();
    MatchGameManager* match = MatchGameManager::getInstance();
    match->addSelfScore(2000.0f);
    const bool inMatch =
        ActivityManager::instance()->getType() == 1 && match->getPlayerDatas(kMatchSortTotal).size() == 100;
    engine::Director* director = engine::Director::getInstance();
    bool moved = true;
    for (auto _ : state) {
        state.PauseTiming();
        match->setSelfMatchGameOrder(50, kMatchSortTotal);
        match->setSelfMatchGameOrder(50, kMatchSortBest);
        state.ResumeTiming();
        UI_MatchDialog* dialog = UI_MatchDialog::create();
        scene->addChild(dialog, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        moved = moved && dialog->isMoving();
        dialog->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    if (!inMatch || !moved) {
        state.SkipWithError("no match of 100 rows with a move to open");
    }
}
BENCHMARK(BM_OpenRankingMatchDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
