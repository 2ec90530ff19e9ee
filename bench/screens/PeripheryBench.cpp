// What opening one of the screens around a game's end that no flow opens costs the frame it appears
// in: its create and its first frame.
#include <benchmark/benchmark.h>

#include "bench/support/BenchScene.h"
#include "engine/math/Vec2.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_TestButtonDialog.h"
#include "postgame/UI_FlipCardLayer.h"
#include "postgame/UI_SpecialBuyDialog.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UI_Creator.h"

namespace {

// By the benchmark's argument: the stars-earned dialog, the special offer, the flip-card prize, the
// share dialog, the star box's progress view, the test panel.
engine::Node* openDialog(int which) {
    switch (which) {
        case 0:
            return UI_Creator::createFinishGetStarDialog(nullptr);
        case 1:
            return UI_SpecialBuyDialog::create(engine::Vec2(), nullptr);
        case 2:
            return UI_FlipCardLayer::create();
        case 3:
            return UI_Creator::createShareDialog(engine::Vec2(), nullptr);
        case 4:
            return UI_Creator::createStarBoxDialog(nullptr, false);
        default:
            return UI_TestButtonDialog::create();
    }
}

void BM_OpenPeripheryDialog(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::FileUtils::getInstance()->setWritableDirectory(writable.path());
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    engine::Scene* scene = benchsupport::freshScene();
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    engine::Director* director = engine::Director::getInstance();
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::Node* dialog = openDialog(which);
        scene->addChild(dialog, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        dialog->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPeripheryDialog)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
