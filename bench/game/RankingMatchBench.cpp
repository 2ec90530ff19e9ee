// The ranking match caught up when a screen looks at it: MatchGameManager::update() over a table of
// 100 rows whose 99 simulated players have time_cd 10 (a chance every ten minutes), when 0, 1 and 1,008
// periods (a week) have passed since the last look. Every look that took a chance saves the table once;
// the save's own cost is measured beside it.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include "BoardOnScene.h"
#include "BuildSettings.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "app/GameDataService.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int64_t kPeriod = 600;
// The match: 1 January 2024 08:00 UTC for ten days; looked at nine days in.
constexpr int64_t kMatchStart = 1704096000;
constexpr int64_t kNow = kMatchStart + 9 * 86400;
constexpr int64_t kDue = (kNow - kMatchStart) / kPeriod;

void writeScrambled(const std::string& folder, const std::string& name, const std::string& plain) {
    std::ofstream(folder + name, std::ios::binary)
        << nimbo::StringUtil::xorstr(plain, buildsettings::kS3EncryptedResKey);
}

// A running match of 99 simulated players who play at half their chances, read from a folder
// searched before the assets, its table built and its initial scores drawn.
class RunningMatch {
public:
    RunningMatch() {
        boardbench::setUpEngine();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritableDirectory(data_.path());
        nimbo::Sta::setClockSource([] { return kNow * 1000000; });
        engine::KeyValueStore::getInstance()->reloadAfterKill();
        mkdir((assets_.path() + "jsons").c_str(), 0700);
        writeScrambled(assets_.path(), "jsons/activity.txt",
                       R"({"0": {"startTime": "2024-01-01 00:00:00", "day": 10, "type": 1, "resId": 99}})");
        std::string players = "[";
        for (int id = 1; id <= 99; ++id) {
            players +=
                (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                R"(,"start_min":100,"start_max":900,"time_cd":10,"if_play":0.5,"score_min":200,"score_max":2500})";
        }
        writeScrambled(assets_.path(), "jsons/robotrank.txt", players + "]");
        files->replaceSearchPaths({assets_.path()});
        GameDataService::getGameInstance()->setActiveGameOpen(true);
        ActivityManager::instance()->loadCalendar();
        ActivityManager::instance()->initData();
        match()->getPlayerDatas(kMatchSortTotal);
        caughtUp_ = files->readText(match()->getLocalDataPath());
    }
    ~RunningMatch() { nimbo::Sta::setClockSource(nullptr); }

    static MatchGameManager* match() { return MatchGameManager::getInstance(); }

    // The table as it was `periods` periods ago: every simulated player's chances taken fewer by so
    // many.
    std::string behindBy(int64_t periods) const {
        std::string text = caughtUp_;
        const std::string taken = "\"update_times\":" + std::to_string(kDue) + "}";
        const std::string earlier = "\"update_times\":" + std::to_string(kDue - periods) + "}";
        for (size_t at = text.find(taken); at != std::string::npos;
             at = text.find(taken, at + earlier.size())) {
            text.replace(at, taken.size(), earlier);
        }
        return text;
    }
    void load(const std::string& table) const {
        std::ofstream(match()->getLocalDataPath(), std::ios::binary | std::ios::trunc) << table;
        match()->loadData();
    }

private:
    testsupport::TempDir data_;
    testsupport::TempDir assets_;
    std::string caughtUp_;
};

void BM_RankingMatchTick(benchmark::State& state) {
    static RunningMatch running;
    const int64_t periods = state.range(0);
    const std::string table = running.behindBy(periods);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    double saveSeconds = 0.0;
    int64_t saves = 0;
    running.load(table);
    files->clearWrittenFiles();
    for (auto _ : state) {
        // A look that takes chances changes the table: every such look starts from the same one. A look
        // with none due changes nothing, and is timed without the pauses, whose cost would swamp it.
        if (periods > 0) {
            state.PauseTiming();
            running.load(table);
            files->clearWrittenFiles();
            state.ResumeTiming();
        }
        RunningMatch::match()->update();
        if (periods > 0) {
            state.PauseTiming();
            saves += static_cast<int64_t>(files->writtenFiles().size());
            // The save alone, as the look made it.
            const auto before = std::chrono::steady_clock::now();
            RunningMatch::match()->saveData();
            saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
            state.ResumeTiming();
        }
    }
    if (periods == 0) {
        saves = static_cast<int64_t>(files->writtenFiles().size());
    }
    state.counters["saves_per_look"] =
        benchmark::Counter(static_cast<double>(saves), benchmark::Counter::kAvgIterations);
    state.counters["save_us"] =
        benchmark::Counter(saveSeconds * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RankingMatchTick)->Arg(0)->Arg(1)->Arg(1008)->Unit(benchmark::kMicrosecond);

}  // namespace
