// A busy frame of the running game scene on its full board: both score labels count, a "+N" score
// flight is on its way and the experience flies to the level badge and fills its bar, as in the
// moments after a move and at a game's end. The flights and count-ups are started again whenever the
// earlier ones are about to end, outside the timed frames, so that every timed frame has all three.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameOnFullBoard.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "gamescene/GameScene.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "sdk/stats/Sta.h"
#include "tests/support/TempDir.h"

namespace {

using boardbench::kFrame;

// The score and the best of the period shown count between these (below 10000 they count up).
constexpr float kLowScore = 1000.0f;
constexpr float kHighScore = 9000.0f;
constexpr int kCountFrames = 90;   // a count-up of 1.5 s, started anew every 1.5 s
constexpr int kFlightFrames = 30;  // a "+N" flight started every half second
constexpr int kExpFrames = 120;    // the experience's flight (1.5 s) and its bar's fill

void BM_HudBusyFrame(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    nimbo::Sta::setClockSource([] { return int64_t{1709812800} * 1000000; });
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    GameDataService* player = GameDataService::getGameInstance();
    // Two periods' bests to count between: the best label follows the period the game chases.
    player->setGameBestScoreByType(kBestScoreToday, 2000.0f);
    player->setGameBestScoreByType(kBestScoreWeek, 8000.0f);
    GameScene* scene = gamebench::runningGameOnFullBoard();
    if (!scene || !scene->getMapLayer()->canTouch()) {
        state.SkipWithError("the game scene did not settle on its full board");
        return;
    }
    GameModel* game = GameModel::getInstance();
    game->setIsOperateStart(true);
    GameUILayer* bars = scene->getUILayer();
    GameAnimLayer* effects = scene->getAnimLayer();
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 from(375.0f, 700.0f);
    long frame = 0;
    // The bars may call back after this run, while a later benchmark steps the same scene.
    auto levelUps = std::make_shared<long>(0);
    for (auto _ : state) {
        if (frame % kCountFrames == 0 || frame % kFlightFrames == 0 || frame % kExpFrames == 0) {
            state.PauseTiming();
            if (frame % kCountFrames == 0) {
                const bool up = (frame / kCountFrames) % 2 == 0;
                game->setScore(up ? kHighScore : kLowScore);
                game->setNowBestScoreType(up ? kBestScoreWeek : kBestScoreToday);
                bars->updateScore(kCountFrames * kFrame);
            }
            if (frame % kFlightFrames == 0) {
                effects->flyScore(from, 50, 0.0f, nullptr);
            }
            if (frame % kExpFrames == 0) {
                // Half a level's worth: the bar fills without a level-up dialog.
                player->setExperUpdateNum((frame / kExpFrames) % 2 == 0 ? 5 : 0);
                bars->rewardExp(10, nullptr, [levelUps](int levels) { *levelUps += levels; });
            }
            state.ResumeTiming();
        }
        director->step(kFrame);
        ++frame;
    }
    state.counters["cells"] =
        static_cast<double>(scene->getMapLayer()->getRowCount() * scene->getMapLayer()->getColumnCount());
    state.counters["level_ups"] = static_cast<double>(*levelUps);
    nimbo::Sta::setClockSource(nullptr);
    engine::KeyValueStore::getInstance()->reloadAfterKill();
}
BENCHMARK(BM_HudBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
