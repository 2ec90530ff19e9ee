// The key-value store's flush against the whole-file rewrite it replaces.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace {

using engine::KeyValueStore;

// A store shaped like the player's data: counters, switches, time stamps and a few texts.
KeyValueStore* freshStore(const testsupport::TempDir& dir, int keys) {
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    KeyValueStore* store = KeyValueStore::getInstance();
    store->reloadAfterKill();
    for (int i = 0; i < keys; ++i) {
        const std::string key = "PLAYER_DATA_KEY_" + std::to_string(i);
        switch (i % 4) {
            case 0:
                store->setInt(key, i * 37);
                break;
            case 1:
                store->setBool(key, i % 3 == 0);
                break;
            case 2:
                store->setDouble(key, 1715904000.0 + i);
                break;
            default:
                store->setString(key, std::string(32, static_cast<char>('a' + i % 26)));
                break;
        }
    }
    benchmark::DoNotOptimize(store->flush());
    return store;
}

// Changes one key of the store and persists it, as a setter that asks for a flush does.
template <class Persist>
void changeOneKey(benchmark::State& state, Persist persist) {
    testsupport::TempDir dir;
    KeyValueStore* store = freshStore(dir, static_cast<int>(state.range(0)));
    const uint64_t compactionsBefore = store->compactionCount();
    int value = 0;
    for (auto _ : state) {
        store->setInt("PLAYER_DATA_KEY_8", ++value);
        persist(store);
    }
    state.counters["compactions"] = static_cast<double>(store->compactionCount() - compactionsBefore);
    state.counters["file_bytes"] = static_cast<double>(store->fileSize());
    store->reloadAfterKill();
}

// The store's own flush: the change is appended to the journal.
void BM_StoreFlushOneKey(benchmark::State& state) {
    changeOneKey(state, [](KeyValueStore* store) { benchmark::DoNotOptimize(store->flush()); });
}
BENCHMARK(BM_StoreFlushOneKey)->Arg(200);

// For comparison, what a flush would cost as a whole-file rewrite through the atomic helper.
void BM_StoreRewriteAll(benchmark::State& state) {
    changeOneKey(state, [](KeyValueStore* store) { benchmark::DoNotOptimize(store->compact()); });
}
BENCHMARK(BM_StoreRewriteAll)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
