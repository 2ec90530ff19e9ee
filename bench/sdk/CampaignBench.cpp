// The campaign manager's speed against the Java stand-ins: one weighted choice of the current
// interstitial over N entries whose images are all on disk, the more-games list sorted by click
// counts read from the Java store, and that list as the Java side reads it.
#include <benchmark/benchmark.h>
#include <jni.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "sdk/android/JavaBoundary.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/DownloadManager.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::AppManager;

// "apps" of n entries of the format, the image of each on the loopback server.
std::string apps(const char* prefix, int n, const char* imageKey, const char* nameKey) {
    std::string list;
    for (int i = 1; i <= n; ++i) {
        const std::string key = std::string(prefix) + std::to_string(i);
        list += (i == 1 ? "" : ",") + std::string(R"({"package":"com.example.)") + key +
                R"(","store_url":"https://store/)" + key + R"(","weight":)" + std::to_string(1 + i % 4) +
                ",\"" + imageKey + "\":\"" + sdktest::server().tlsUrl("/img/" + key + ".png") + "\",\"" +
                nameKey + "\":\"" + key + "\"}";
    }
    return "[" + list + "]";
}

// A fresh campaign, launched, whose answers the server gives from now on.
void freshCampaign() {
    sdktest::server().installCannedDefaults();
    nimbo::AppManagerAux::getInstance()->reset();
    nimbo::UserDefaultManager* store = nimbo::UserDefaultManager::getInstance();
    store->setBoolForKey("NimboInitFirstLoad", false);
    // No cached interstitial answer: each list comes from the server.
    store->setDoubleForKey("WebManager_cache_screen_start", 0.0);
    AppManager::getInstance()->startInit();
}

void scriptAnswer(const loopback::Route& route, const std::string& keys, const std::string& list) {
    loopback::Answer answer;
    answer.body = R"({"time":1700000000,)" + keys + R"(,"apps":)" + list + "}";
    sdktest::server().script(route, {answer});
}

void BM_CampaignChoice(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string prefix = "choice" + std::to_string(entries) + "_";
    freshCampaign();
    scriptAnswer({"POST", "/app/start", "/mode", "screen"},
                 R"("method":1,"frame":0,"cache":-1,"time_interval":120,"merge_interval":10,)"
                 R"("full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once")",
                 apps(prefix.c_str(), entries, "screen_url", "name"));
    AppManager* manager = AppManager::getInstance();
    manager->startScreen();
    // Every image on disk: the last one fetched is the last of the list.
    nimbo::AppScreenItem last;
    last.setPackage("com.example." + prefix + std::to_string(entries));
    last.setImageURL(sdktest::server().tlsUrl("/img/" + prefix + std::to_string(entries) + ".png"));
    if (!sdktest::pumpUntil(
            [&last] {
                return nimbo::DownloadManager<nimbo::AppScreenItem>::getInstance()->getAppIsDownloaded(last);
            },
            std::chrono::seconds(120))) {
        state.SkipWithError("the images did not come");
        return;
    }
    jvm::take();
    int64_t sinceDrain = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->getCurrentAppScreenItem());
        if (++sinceDrain == 256) {
            state.PauseTiming();
            jvm::take();
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    jvm::take();
    state.counters["entries"] = entries;
}
BENCHMARK(BM_CampaignChoice)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SortedMoreItems(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    freshCampaign();
    scriptAnswer({"POST", "/app/more", "", ""},
                 R"("time_interval":120,"merge_interval":10,"ios_jump_mode":1)",
                 apps("more", entries, "icon_url", "name"));
    AppManager* manager = AppManager::getInstance();
    manager->startMore();
    if (!sdktest::pumpUntil([manager] { return manager->hasMore(false); }, std::chrono::seconds(60))) {
        state.SkipWithError("no more-games list");
        return;
    }
    jvm::take();
    int64_t sinceDrain = 0;
    size_t reads = 0;
    const auto drain = [&reads] {
        reads += jvm::callsOf(jvm::take(), "NBUserDefault", "getIntegerForKey").size();
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->getSortedMoreItems());
        if (++sinceDrain == 64) {
            state.PauseTiming();
            drain();
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    drain();
    state.counters["store_reads_per_call"] =
        static_cast<double>(reads) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SortedMoreItems)->Arg(50)->Unit(benchmark::kMicrosecond);

// The Java side's read of the more-games list: the native getMoreGames, called on a thread attached
// to the JVM, from the sorted list to the Java string of its JSON array, with every icon on disk.
void BM_GetMoreGamesJson(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    freshCampaign();
    scriptAnswer({"POST", "/app/more", "", ""},
                 R"("time_interval":120,"merge_interval":10,"ios_jump_mode":1)",
                 apps("json", entries, "icon_url", "name"));
    AppManager* manager = AppManager::getInstance();
    manager->startMore();
    if (!sdktest::pumpUntil([manager] { return manager->hasMore(true); }, std::chrono::seconds(120))) {
        state.SkipWithError("the icons did not come");
        return;
    }
    JNIEnv* env = jvm::env();
    jvm::take();
    int64_t sinceDrain = 0;
    size_t length = 0;
    for (auto _ : state) {
        jstring games = NIMBO_JNI_OrvaneGameShow(getMoreGames)(env, nullptr);
        length = static_cast<size_t>(env->GetStringLength(games));
        env->DeleteLocalRef(games);
        if (++sinceDrain == 64) {
            state.PauseTiming();
            jvm::take();
            sinceDrain = 0;
            state.ResumeTiming();
        }
    }
    jvm::take();
    state.counters["json_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_GetMoreGamesJson)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
