// The app configuration's speed: the packaged document parsed into a record and installed, and one
// game-function lookup through the façade, alone and while another thread installs records without
// pause (a lookup never waits for a parse).
#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "sdk/config/AppConfig.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"

namespace {

const std::string& packagedDocument() {
    static const std::string text = [] {
        std::ifstream in(std::string(PUZZLE_ASSET_ROOT) + "/Configs/JSON/appconfig.json", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }();
    return text;
}

void parseAndInstall() {
    auto item = std::make_shared<nimbo::AppConfigItem>();
    item->deserialize(packagedDocument());
    nimbo::AppConfigManagerAux::getInstance().install(std::move(item));
}

void BM_AppConfigParse(benchmark::State& state) {
    if (packagedDocument().empty()) {
        state.SkipWithError("no packaged configuration");
        return;
    }
    for (auto _ : state) {
        parseAndInstall();
    }
}
BENCHMARK(BM_AppConfigParse)->Unit(benchmark::kMicrosecond);

// Arg 0: the lookup alone; 1: while another thread parses and installs without pause.
void BM_AppConfigLookup(benchmark::State& state) {
    parseAndInstall();
    std::atomic<bool> stop{false};
    std::thread installer;
    if (state.range(0) == 1) {
        installer = std::thread([&stop] {
            while (!stop.load()) {
                parseAndInstall();
            }
        });
    }
    AppConfig* config = AppConfig::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            config->getGameFunctionSettingFloat("APPCONFIG_S3_AppRestartWaitingTimes", 0.0f));
    }
    stop = true;
    if (installer.joinable()) {
        installer.join();
    }
}
BENCHMARK(BM_AppConfigLookup)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
