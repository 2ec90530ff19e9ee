// What opening a screen costs the frame it appears in.
#include <benchmark/benchmark.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bench/support/BenchScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_HallPageDaily.h"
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

// Today's four goals all reached, none credited yet, no chest open.
void reachEveryDailyGoal(GameDataService* player) {
    player->setTodayMergeNumberCount(200);
    player->setDailyGoalsPlayChallengeTimes(1);
    player->setDailyGoalsPlayVideoTimes(1);
    player->setPass3LevelsClaimed(false);
    player->setPass6LevelsClaimed(false);
    player->setPlayChallengeClaimed(false);
    player->setPlayVideoClaimed(false);
    player->setDailyGoalsScores(0);
    for (int chest = 1; chest <= 3; ++chest) {
        player->setDailyGoalsBoxOpened(chest, false);
    }
}

// The hall's daily goals page at the hall's page size with four goals reached: its score bar, chests
// and rows, the entry that starts crediting all four, and the first frame.
void BM_OpenDailyGoalsPage(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = freshScene(writable);
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    GameDataService* player = GameDataService::getGameInstance();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        reachEveryDailyGoal(player);
        state.ResumeTiming();
        UI_HallPageDaily* page = UI_HallPageDaily::create(engine::Size(750.0f, 1056.0f));
        scene->addChild(page, 1);
        page->onPageEnter();
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        page->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDailyGoalsPage)->Unit(benchmark::kMicrosecond);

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
