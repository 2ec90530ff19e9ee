// What a picture of the screen costs the desktop host: the hall drawn and encoded as a PNG in memory.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bench/support/GameBenchScene.h"
#include "engine/scene/Director.h"
#include "hall/UI_HallScene.h"
#include "host/native/ScreenPicture.h"
#include "tests/support/TempDir.h"

namespace {

// The hall on its start page at 1080 × 1920, its pictures decoded once (the host keeps them), then each
// iteration draws the node tree and makes the PNG. The counter "png_bytes" is the file's size.
void BM_SnapshotHall(benchmark::State& state) {
    testsupport::TempDir writable;
    benchsupport::freshGameScene(writable.path());
    GameDataService::getGameInstance()->SetGuided(true);
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(UI_HallScene::scene(1));
    director->step(1.0f / 60.0f);
    director->step(1.0f / 60.0f);
    hands::ScreenPicture picture;
    std::string png, error;
    if (!picture.drawPng(nullptr, 1080, 1920, png, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        picture.drawPng(nullptr, 1080, 1920, png, error);
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_SnapshotHall)->Unit(benchmark::kMillisecond);

}  // namespace
