// Dealing a board and adding numbers on the board layer: the deal of a normal and of a leaf board
// with the tables loaded, and once more reading the tables first; an addition on a nearly full board
// and the frames of its flash and appearance.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BoardOnScene.h"
#include "BuildSettings.h"
#include "activity/ActivityManager.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "gamescene/NumberCube.h"
#include "sdk/core/StringUtil.h"

namespace {

using boardbench::kFrame;

void setUpEngine() {
    boardbench::setUpEngine();
    GameDataService::getGameInstance()->setPlayTimes(10);
}

// A postcard game on leaf board 1: an activity whose level 2 plays it, running this century, in a
// calendar read from a folder searched before the assets.
bool startLeafGame() {
    char pattern[] = "/tmp/deal-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        return false;
    }
    const std::string jsons = std::string(folder) + "/jsons";
    const std::string calendar =
        R"({"0": {"startTime": "2000-01-01 00:00:00", "day": 36500, "type": 0, "levels": [1, 2]}})";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (mkdir(jsons.c_str(), 0700) != 0 ||
        !files->writeText(jsons + "/activity.txt",
                          nimbo::StringUtil::xorstr(calendar, buildsettings::kS3EncryptedResKey))) {
        return false;
    }
    files->replaceSearchPaths({folder});
    GameDataService::getGameInstance()->setActiveGameOpen(true);
    ActivityManager::instance()->loadCalendar();
    ActivityManager::instance()->openActivity();
    GameDelegate::isActivityGameMode = true;
    GameDelegate::activityLevelId = 2;
    GameModel::getInstance()->initGameData();
    return GameModel::getInstance()->getCollectType() == kCollectLeaves;
}

GameMapLayer* freshBoard() {
    GameMapLayer* board = boardbench::boardOnNewScene();
    engine::Director::getInstance()->step(kFrame);
    return board;
}

enum DealKind { kNormal, kLeaf, kCold };

void BM_DealBoard(benchmark::State& state, DealKind kind) {
    setUpEngine();
    GameModel* model = GameModel::getInstance();
    if (kind != kLeaf) {
        model->initGameData();
    } else if (!startLeafGame()) {
        state.SkipWithError("the leaf game could not be set up");
        return;
    }
    size_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameMapLayer* board = freshBoard();
        if (kind == kCold) {
            model->dropMapTables();
        }
        state.ResumeTiming();
        if (kind == kCold) {
            model->initMapTables();
        }
        board->initMap(0);
        board->showInitAni(board->getAllCubes(1), 0.5f);
        cells = board->getAllCubes(0).size();
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK_CAPTURE(BM_DealBoard, normal, kNormal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DealBoard, leaf, kLeaf)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DealBoard, cold, kCold)->Unit(benchmark::kMicrosecond);

// A board filled up to (90, 4), about 400 live digits among dead ones.
GameMapLayer* nearlyFullBoard() {
    GameMapLayer* board = freshBoard();
    const int end = 90 * 9 + 4 + 1;
    for (int i = 0; i < end; ++i) {
        NumberCube* cube = board->addCube(i / 9, i % 9, 1 + i % 9, true);
        if (i % 2 == 1) {
            cube->setEnabled(false, false);
        }
    }
    board->updateMapInnerHeight(false);
    engine::Director::getInstance()->step(kFrame);
    return board;
}

// The time of the call, and the frames of its flash and appearance: the counters give the mean frame
// and the slowest frame of the animation (each frame's time averaged over the iterations, so that one
// frame the machine was busy does not stand for the animation).
void BM_AddNumbers(benchmark::State& state) {
    setUpEngine();
    GameModel::getInstance()->initGameData();
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> frameSeconds;  // by frame of the animation, summed over the iterations
    size_t live = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameMapLayer* board = nearlyFullBoard();
        live = board->getAllCubes(1).size();
        state.ResumeTiming();
        board->addNewNumbers();
        state.PauseTiming();
        for (size_t frame = 0; !board->canTouch(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            director->step(kFrame);
            if (frame >= frameSeconds.size()) {
                frameSeconds.push_back(0.0);
            }
            frameSeconds[frame] +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    double total = 0.0;
    double slowest = 0.0;
    for (double seconds : frameSeconds) {
        total += seconds;
        slowest = std::max(slowest, seconds);
    }
    state.counters["live_digits"] = static_cast<double>(live);
    state.counters["frames"] = static_cast<double>(frameSeconds.size());
    state.counters["frame_mean_us"] =
        frameSeconds.empty() ? 0.0 : total / static_cast<double>(frameSeconds.size()) / iterations * 1e6;
    state.counters["frame_slowest_us"] = slowest / iterations * 1e6;
}
BENCHMARK(BM_AddNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
