// What opening the daily-challenge calendar costs the frame it appears in.
#include <benchmark/benchmark.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "bench/support/GameBenchScene.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UI_Creator.h"

namespace {

// The calendar of a 31-day month with 15 days won: its frame, its grid of 31 day buttons with their
// numbers and crowns, the trophy panel and the chosen day's panel, from create to the end of its
// first frame.
void BM_OpenChallengeCalendar(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = benchsupport::freshGameScene(writable.path());
    // 20 May 2024, 12:00 UTC; the guide was seen.
    nimbo::Sta::setClockSource([] { return static_cast<std::int64_t>(1716206400) * 1000000; });
    GameDataService::getGameInstance()->setIsFirstChallenge(true);
    for (int day = 1; day <= 15; ++day) {
        StatisticsMgr::getInstance()->setChallengeData(2024, 5, day, false);
    }
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        engine::Node* calendar = UI_Creator::createDailyChallenge();
        scene->addChild(calendar, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        calendar->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChallengeCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace
