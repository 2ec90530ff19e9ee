// What opening a screen costs the frame it appears in.
#include <benchmark/benchmark.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bench/support/BenchScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_HallScene.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"

namespace {

engine::Scene* freshScene(const testsupport::TempDir& writable) {
    engine::FileUtils::getInstance()->setWritableDirectory(writable.path());
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    return benchsupport::freshScene();
}

// The language picker over the game's 16 languages: its rows from the language table, its frame and
// buttons, and the first frame, which lays out its table's cells on screen.
void BM_OpenLanguagePicker(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = freshScene(writable);
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        UI_SettingLanguageDialog* picker = UI_SettingLanguageDialog::create();
        scene->addChild(picker, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        picker->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLanguagePicker)->Unit(benchmark::kMicrosecond);

// The hall on its start page for a player past the tutorial: the scene with its background, top bar,
// tab bar and three pages, from creation to the end of the first frame that shows it.
void BM_OpenHall(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* empty = freshScene(writable);
    empty->retain();
    kSizeDevice = engine::Size(750, 1334);
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    GameDataService::getGameInstance()->SetGuided(true);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->replaceScene(UI_HallScene::scene(1));
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        director->replaceScene(empty);
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
    empty->release();
}
BENCHMARK(BM_OpenHall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
