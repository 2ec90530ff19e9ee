// What opening the coin shop costs the frame it appears in.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/GameDataService.h"
#include "bench/support/GameBenchScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "sdk/stats/Sta.h"
#include "shopui/UI_IAPNewShopDialog.h"
#include "tests/support/TempDir.h"

namespace {

// The fullest layout: six packs with their badges, ribbons and prices, the bundle with its count-down
// and the ad-removal panel, from create to the end of its first frame.
void BM_OpenCoinShop(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = benchsupport::freshGameScene(writable.path());
    constexpr std::int64_t kNow = 1716206400;
    nimbo::Sta::setClockSource([] { return kNow * 1000000; });
    // The bundle's offer runs for another hour; ads are not removed (no store says otherwise).
    GameDataService::getGameInstance()->setSpecialBuyTipEndTime(static_cast<double>(kNow + 3600));
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        UI_IAPNewShopDialog* shop = UI_IAPNewShopDialog::create(engine::Vec2());
        scene->addChild(shop, UI_IAPNewShopDialog::kFreeCoinsZ);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        if (shop->getLayoutNumber() != 1) {
            state.SkipWithError("not the fullest layout");
        }
        shop->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCoinShop)->Unit(benchmark::kMicrosecond);

}  // namespace
