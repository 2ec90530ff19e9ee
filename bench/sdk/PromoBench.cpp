// The creative image downloader's lookups: one record's local image path for a downloaded entry of
// a 100-entry list, alone and while another thread takes the downloader's lock without pause, and
// the one JNI crossing of a lookup (the writable folder) on its own, for its share.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/config/AppMoreItem.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/promo/DownloadManager.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::AppMoreItem;
using nimbo::DownloadManager;

// A list of 100 entries whose images were all fetched from the loopback server for this list.
const std::vector<AppMoreItem>& downloadedList() {
    static const std::vector<AppMoreItem> list = [] {
        loopback::Server& server = sdktest::server();
        server.installCannedDefaults();
        std::vector<AppMoreItem> apps;
        for (std::uint32_t tag = 1; tag <= 100; ++tag) {
            AppMoreItem item;
            item.setTag(tag);
            item.setPackage("com.example.app" + std::to_string(tag));
            item.setImageURL(server.tlsUrl("/img/app" + std::to_string(tag) + ".png"));
            apps.push_back(item);
        }
        DownloadManager<AppMoreItem>* downloads = DownloadManager<AppMoreItem>::getInstance();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        downloads->setAllDownloadedCallback([finished] { *finished = true; });
        downloads->setCache(-1);
        downloads->setApps(apps);
        if (!sdktest::pumpUntil([finished] { return finished->load(); }, std::chrono::seconds(60)) ||
            apps[50].getLocalImagePath().empty()) {
            std::abort();
        }
        downloads->setAllDownloadedCallback({});
        jvm::take();
        return apps;
    }();
    return list;
}

// The stand-ins record every Java call; the record is emptied outside the measured time.
void drainNowAndThen(benchmark::State& state, int64_t& sinceDrain) {
    if (++sinceDrain == 4096) {
        state.PauseTiming();
        jvm::take();
        sinceDrain = 0;
        state.ResumeTiming();
    }
}

void BM_ImageCacheLookup(benchmark::State& state) {
    const AppMoreItem& item = downloadedList()[50];
    int64_t sinceDrain = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(item.getLocalImagePath());
        drainNowAndThen(state, sinceDrain);
    }
    jvm::take();
}
BENCHMARK(BM_ImageCacheLookup)->Unit(benchmark::kMicrosecond);

// The same while another thread reports the list's entries presented and asks whether they are
// being fetched, in a loop: nothing is made stale, so the lookup only waits for the lock.
void BM_ImageCacheLookupContended(benchmark::State& state) {
    const std::vector<AppMoreItem>& list = downloadedList();
    const AppMoreItem& item = list[50];
    DownloadManager<AppMoreItem>* downloads = DownloadManager<AppMoreItem>::getInstance();
    std::atomic<bool> stop{false};
    std::atomic<int64_t> rounds{0};
    std::thread other([&] {
        for (size_t i = 0; !stop; ++i) {
            const AppMoreItem& entry = list[i % list.size()];
            downloads->onAppPresented(entry);
            benchmark::DoNotOptimize(downloads->getAppIsDownloading(entry));
            ++rounds;
        }
    });
    int64_t sinceDrain = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(item.getLocalImagePath());
        drainNowAndThen(state, sinceDrain);
    }
    stop = true;
    other.join();
    state.counters["other_rounds"] = static_cast<double>(rounds.load());
    jvm::take();
}
BENCHMARK(BM_ImageCacheLookupContended)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The lookup's one JNI crossing alone: the writable folder from the Java side.
void BM_ImageCacheLookupJni(benchmark::State& state) {
    nimbo::FileManager* files = nimbo::FileManager::getInstance();
    int64_t sinceDrain = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files->getWritablePath());
        drainNowAndThen(state, sinceDrain);
    }
    jvm::take();
}
BENCHMARK(BM_ImageCacheLookupJni)->Unit(benchmark::kMicrosecond);

}  // namespace
