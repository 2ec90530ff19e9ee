// The analytics event the game sends most: one "round_finish", built with the player's level read from
// the player data, formatted, logged and handed to the Java analytics stand-in through a real JVM
// without its JNI checks, with the send switch on and the log captured in memory.

#include <benchmark/benchmark.h>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/TAPlayerSource.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

void BM_AnalyticsEvent(benchmark::State& state) {
    engine::KeyValueStore::getInstance()->setInt("TASendData", 1);
    TAPlayerSource::install();
    TAData::getInstance();
    GameDataService* data = GameDataService::getGameInstance();
    const GameEventBaseData base{12, 9, 2, 1, TAData::GameModeCommon, false, 0, "", 0};
    int64_t sinceDrain = 0;
    size_t sent = 0;
    for (auto _ : state) {
        TAData::SendEventRoundFinish(data->getPlayerLevel(), base, 3, 17, true, 2, 5, 1, 24, 61.5f, 0);
        // The stand-in records every call and the log keeps every line; both are emptied outside the
        // measured time.
        if (++sinceDrain == 4096) {
            state.PauseTiming();
            sent += jvm::callsOf(jvm::take(), "TA", "track").size();
            engine::Log::clear();
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    sent += jvm::callsOf(jvm::take(), "TA", "track").size();
    engine::Log::clear();
    if (sent != static_cast<size_t>(state.iterations())) {
        state.SkipWithError("an event did not reach the Java side");
    }
}
BENCHMARK(BM_AnalyticsEvent);

}  // namespace
