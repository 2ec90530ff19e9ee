// The analytics event the game sends most: one "round_finish", built with the player's level read from
// the player data, formatted, logged and handed to the Java analytics stand-in through a real JVM
// without its JNI checks, with the send switch on and the log captured in memory; and its two halves
// apart: the event built and formatted, and the Java call with the text it formats to.

#include <benchmark/benchmark.h>

#include "analytics/TAData.h"
#include "analytics/TADataEvents.h"
#include "app/GameDataService.h"
#include "bench/support/CallRecordDrain.h"
#include "bridge/QXTA.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/TAPlayerSource.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

const GameEventBaseData kBase{12, 9, 2, 1, TAData::GameModeCommon, false, 0, "", 0};

// The "round_finish" of the benchmark, built as TAData::SendEventRoundFinish builds it.
void fill(TAData::Event::round_finish& event) {
    event.setGameBaseData(kBase);
    event.round_id.setValue(3);
    event.gameplay_id.setValue(17);
    event.is_round_clear.setValue(true);
    event.last_add.setValue(2);
    event.last_tool.setValue(5);
    event.use_tool.setValue(1);
    event.round_operation_times.setValue(24);
    event.round_time_cost.setValue(61.5f);
    event.round_reborn_times.setValue(0);
}

void BM_AnalyticsEvent(benchmark::State& state) {
    engine::KeyValueStore::getInstance()->setInt("TASendData", 1);
    TAPlayerSource::install();
    TAData::getInstance();
    GameDataService* data = GameDataService::getGameInstance();
    int64_t sinceDrain = 0;
    size_t sent = 0;
    for (auto _ : state) {
        TAData::SendEventRoundFinish(data->getPlayerLevel(), kBase, 3, 17, true, 2, 5, 1, 24, 61.5f, 0);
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

// What the game does before the crossing: the event built and formatted.
void BM_AnalyticsFormat(benchmark::State& state) {
    for (auto _ : state) {
        TAData::Event::round_finish event(7);
        fill(event);
        benchmark::DoNotOptimize(event.Format_E());
    }
}
BENCHMARK(BM_AnalyticsFormat);

// The crossing: the Java call of the event with its formatted text, recorded by the stand-in.
void BM_AnalyticsTrackCall(benchmark::State& state) {
    TAData::Event::round_finish event(7);
    fill(event);
    const std::string text = event.Format_E();
    benchsupport::CallRecordDrain drain(state);
    for (auto _ : state) {
        QXTA::track(event.getName(), text);
        drain.afterCall();
    }
}
BENCHMARK(BM_AnalyticsTrackCall);

}  // namespace
