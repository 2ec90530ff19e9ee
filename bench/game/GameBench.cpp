// What the player data costs on the move path: the store flushes nearly every setter, so each write
// must cost in proportion to what changed, never a rewrite of the whole store.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

using engine::KeyValueStore;

// A store holding a season of play: the dated keys of 300 days and a saved game.
KeyValueStore* playedStore(const testsupport::TempDir& dir) {
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1707912000} * 1000000; });
    KeyValueStore* store = KeyValueStore::getInstance();
    store->reloadAfterKill();
    for (int day = 0; day < 300; ++day) {
        store->setInt("GAME_TODAY_MERGE_NUMBER_COUNT_2023_" + std::to_string(day), 240);
        store->setFloat("0_2023_" + std::to_string(day) + "_GAME_BEST_SCORE_BY_TYPE", 812.0f);
        store->setInt("TODAY_LOAD_TIMES_2023_" + std::to_string(day) + "_1", 2);
    }
    benchmark::DoNotOptimize(store->flush());
    return store;
}

// A saved game of a half-full board, the size the game scene writes after a move.
std::string savedGame() {
    std::string board = "[";
    for (int cell = 0; cell < 400; ++cell) {
        board += std::to_string(cell % 10) + (cell + 1 < 400 ? "," : "]");
    }
    return R"({"cubeMap":)" + board + R"(,"score":1234,"round":3,"addTimes":4})";
}

// How often the store rewrote its file whole, per operation: far below one.
void reportStore(benchmark::State& state, KeyValueStore* store, uint64_t startFlushes,
                 uint64_t startCompactions) {
    state.counters["flushes_per_op"] = benchmark::Counter(
        static_cast<double>(store->flushCount() - startFlushes), benchmark::Counter::kAvgIterations);
    state.counters["rewrites_per_op"] = benchmark::Counter(
        static_cast<double>(store->compactionCount() - startCompactions), benchmark::Counter::kAvgIterations);
}

// The writes of one move in a normal game: the day's merge counter, the five period bests (each
// raised, as while a game runs ahead of every best), the saved game and its date stamp.
void BM_PlayerDataMove(benchmark::State& state) {
    testsupport::TempDir dir;
    KeyValueStore* store = playedStore(dir);
    GameDataService* data = GameDataService::getGameInstance();
    const std::string game = savedGame();
    store->reloadAfterCleanShutdown();
    uint64_t startFlushes = store->flushCount();
    uint64_t startCompactions = store->compactionCount();
    float score = 1000.0f;
    int64_t moves = 0;
    for (auto _ : state) {
        data->addTodayMergeNumberCount(2);
        score += 4.0f;
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            data->setGameBestScoreByType(type, score);
        }
        store->setString("GAME_DATA", game);
        store->setString("GAME_DATA_TIME", "2024_2_14");
        benchmark::DoNotOptimize(store->flush());
        if ((++moves & 1023) == 0) {
            state.PauseTiming();
            engine::Log::clear();
            state.ResumeTiming();
        }
    }
    reportStore(state, store, startFlushes, startCompactions);
    engine::Log::clear();
}
BENCHMARK(BM_PlayerDataMove);

// One setter with its flush request: a single changed key appended to the journal.
void BM_PlayerDataSetter(benchmark::State& state) {
    testsupport::TempDir dir;
    KeyValueStore* store = playedStore(dir);
    GameDataService* data = GameDataService::getGameInstance();
    store->reloadAfterCleanShutdown();
    uint64_t startFlushes = store->flushCount();
    uint64_t startCompactions = store->compactionCount();
    int hints = 0;
    for (auto _ : state) {
        data->setGamePropTipsNum(++hints & 1023);
    }
    reportStore(state, store, startFlushes, startCompactions);
}
BENCHMARK(BM_PlayerDataSetter);

}  // namespace

BENCHMARK_MAIN();
