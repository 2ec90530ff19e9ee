// The statistics recorder's speed: records built and committed to "sta.db", and one batch body built
// and gzipped as the upload sends it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/ZipUtil.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::Sta;

// The recorder started once, with the device's ids known (as they are after the first records of a
// run), and paused so that nothing leaves during the measurement.
Sta* startedRecorder() {
    static Sta* sta = [] {
        sdktest::server();
        jvm::answer("NBHelper", "getIDFA", "\"38400000-8cf0-11bd-b23e-10b96e40000d\"");
        jvm::answer("NBHelper", "getAdjustId", "\"5b9b2b6d0e8f4e5c9a1d2c3b4a5f6e7d\"");
        Sta* recorder = Sta::getInstance();
        recorder->start("egpetnypfptzc", "38400000-8cf0-11bd-b23e-10b96e40000d", nullptr);
        recorder->pause();
        nimbo::Schedule::getInstance()->update(0.0f);
        return recorder;
    }();
    return sta;
}

// Waits until the worker has run every task queued so far, ticking the loop for their completions.
void untilCommitted() {
    auto reached = std::make_shared<std::atomic<bool>>(false);
    nimbo::addAsyncTask(
        [reached] {
            *reached = true;
            return true;
        },
        nullptr);
    // Ticked now and then, not in a busy loop that would fight the worker for the loop's lock.
    while (!*reached) {
        nimbo::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    nimbo::Schedule::getInstance()->update(0.0f);
}

// Level records built and queued, 5000 per iteration, until the worker has committed the last.
void BM_StaRecord(benchmark::State& state) {
    Sta* sta = startedRecorder();
    constexpr int kRecords = 5000;
    int level = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i) {
            ++level;
            sta->onEventLevel(level, level % 3 == 0 ? Sta::LevelLose : Sta::LevelWin, false, false, level % 2,
                              0, 0, 40 + level % 50, nullptr);
        }
        untilCommitted();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["records_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kRecords), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StaRecord)->UseRealTime()->Unit(benchmark::kMillisecond);

// The rows of 30 mixed records as "sta.db" would hold them.
std::vector<Sta::DBData> mixedRows() {
    Sta* sta = startedRecorder();
    std::vector<Sta::DBData> rows;
    const Sta::EventCallback previous = sta->getEventCallback();
    sta->setEventCallback([&rows](const char* path, const char* json) {
        rows.push_back(Sta::DBData{static_cast<int>(rows.size()) + 1, path, json});
        return false;
    });
    rapidjson::Document extra;
    extra.Parse(R"({"mode":"daily","stars":3,"time_used":81.5})");
    for (int i = 0; static_cast<int>(rows.size()) < 30; ++i) {
        switch (i % 6) {
            case 0:
                sta->onEventLevel(100 + i, Sta::LevelWin, true, false, 1, 0, 0, 57, &extra);
                break;
            case 1:
                sta->onEventAdAction("show", "video", "rv_main", false, 3, 100 + i);
                break;
            case 2:
                sta->onEventEnterLevel(false, 100 + i, false, nullptr);
                break;
            case 3:
                sta->onEventConsumeProp(2, 1, 100 + i);
                break;
            case 4:
                sta->onBonus("coin", 1250.0 + i);
                break;
            default:
                sta->onEventAdPresent("interstitial", "is_main", 2, 7, true);
                break;
        }
    }
    sta->setEventCallback(previous);
    return rows;
}

// One batch of 30 mixed rows: the body grouped by path, then gzipped.
void BM_StaBatch(benchmark::State& state) {
    const std::vector<Sta::DBData> rows = mixedRows();
    size_t raw = 0;
    size_t compressed = 0;
    for (auto _ : state) {
        std::string body;
        std::vector<unsigned char> gzipped;
        if (!Sta::writeBatchBody(rows, body) || !nimbo::ZipUtil::gzipCompress(body, gzipped)) {
            state.SkipWithError("the batch was not built");
            break;
        }
        raw = body.size();
        compressed = gzipped.size();
        benchmark::DoNotOptimize(gzipped.data());
    }
    state.counters["raw_bytes"] = static_cast<double>(raw);
    state.counters["gzip_bytes"] = static_cast<double>(compressed);
    state.counters["ratio"] = compressed ? static_cast<double>(raw) / static_cast<double>(compressed) : 0.0;
}
BENCHMARK(BM_StaBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
