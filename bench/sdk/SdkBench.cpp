/*
 * Measures the SDK's loop and the work that reports back through it: ticking and renaming timers,
 * worker tasks and HTTP requests. The benchmarks share one Schedule singleton and drive it
 * themselves by calling update, so a completion is waited for by ticking until a local counter or
 * flag changes. Those locals are captured by reference, so each wait must end before they go out
 * of scope.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/network/HttpClient.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::Schedule;

// One tick of the SDK loop over N named timers, none of which is due.
void BM_ScheduleTick(benchmark::State& state) {
    const int timers = static_cast<int>(state.range(0));
    for (int i = 0; i < timers; ++i) {
        Schedule::getInstance()->schedule([] {}, 1e9f, "timer-" + std::to_string(i));
    }
    // One tick outside the measured loop, so a first pass over the new timers is not timed.
    Schedule::getInstance()->update(0.0f);
    for (auto _ : state) {
        // At 1/60 a tick, an interval of 1e9 would take about 6e10 ticks to come due.
        Schedule::getInstance()->update(1.0f / 60.0f);
    }
    // The schedule outlives this benchmark; timers left here would be ticked by the later ones
    // too.
    for (int i = 0; i < timers; ++i) {
        Schedule::getInstance()->unschedule("timer-" + std::to_string(i));
    }
}
BENCHMARK(BM_ScheduleTick)->Arg(1000);

// N named timers scheduled, each once more (found by its name), then unscheduled.
void BM_ScheduleNamedTimers(benchmark::State& state) {
    const int timers = static_cast<int>(state.range(0));
    // Built before the loop, so that making the strings is not timed.
    std::vector<std::string> names;
    for (int i = 0; i < timers; ++i) {
        names.push_back("timer-" + std::to_string(i));
    }
    for (auto _ : state) {
        for (const std::string& name : names) {
            Schedule::getInstance()->schedule([] {}, 1e9f, name);
        }
        for (const std::string& name : names) {
            Schedule::getInstance()->schedule([] {}, 2e9f, name);
        }
        for (const std::string& name : names) {
            Schedule::getInstance()->unschedule(name);
        }
    }
    // One item is a timer's whole round of three calls: 50000 timers make 150000 calls an
    // iteration.
    state.SetItemsProcessed(state.iterations() * timers);
}
BENCHMARK(BM_ScheduleNamedTimers)->Arg(50000)->Unit(benchmark::kMillisecond);

// Tasks through the worker and their completions back on the loop, in batches of 100.
void BM_WorkerRoundTrip(benchmark::State& state) {
    constexpr int kBatch = 100;
    int completed = 0;
    for (auto _ : state) {
        // The counter runs on across iterations, so the targets are 100, 200, 300 and so on.
        const int target = completed + kBatch;
        for (int i = 0; i < kBatch; ++i) {
            nimbo::addAsyncTask([] { return true; }, [&completed](bool) { ++completed; });
        }
        while (completed < target) {
            Schedule::getInstance()->update(0.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
// Wall time, because the tasks run on another thread, whose work this thread's CPU time would
// miss.
BENCHMARK(BM_WorkerRoundTrip)->UseRealTime();

// One GET after another against the loopback server (plain HTTP), each completed on the loop.
void BM_HttpGetLoopback(benchmark::State& state) {
    loopback::Answer ok;
    ok.body = "{}";
    sdktest::server().script("GET", "/bench", {ok});
    const std::string url = sdktest::server().plainUrl("/bench");
    for (auto _ : state) {
        std::atomic<bool> done{false};
        auto request = sdktest::request(nimbo::network::HttpRequest::Type::GET, url);
        request->setResponseCallback(
            [&done](nimbo::network::HttpClient*, std::shared_ptr<nimbo::network::HttpResponse> response) {
                // A failed request ends the run, so failures are never timed as if they were
                // completed GETs.
                if (!response->isSucceed()) {
                    std::abort();
                }
                done = true;
            });
        nimbo::network::HttpClient::getInstance()->sendImmediate(request);
        while (!done) {
            Schedule::getInstance()->update(0.0f);
        }
    }
    state.SetItemsProcessed(state.iterations());
    sdktest::server().reset();
}
BENCHMARK(BM_HttpGetLoopback)->UseRealTime();

}  // namespace
