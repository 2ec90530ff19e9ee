// What opening the score-multiplier dialog costs the frame it appears in, with a rewarded video ready
// (the desktop host's ads sandbox answering), so that the video button and its icon are built too.
#include <benchmark/benchmark.h>

#include "bench/support/CallRecordDrain.h"
#include "bench/support/GameBenchScene.h"
#include "dialogs/ScoreFactorRiseNew.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"
#include "tests/support/jvm/AdsSandbox.h"

namespace {

// create(3) on the running scene, from create to the end of its first frame.
void BM_OpenScoreFactorDialog(benchmark::State& state) {
    testsupport::TempDir writable;
    engine::Scene* scene = benchsupport::freshGameScene(writable.path());
    adssandbox::install();
    adssandbox::ready("video", 1);
    benchsupport::CallRecordDrain drain(state);
    engine::Director* director = engine::Director::getInstance();
    bool withVideo = true;
    for (auto _ : state) {
        ScoreFactorRiseNew* dialog = ScoreFactorRiseNew::create(3);
        scene->addChild(dialog, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        withVideo = withVideo && dialog->hasVideo();
        dialog->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
        drain.afterCall();
    }
    if (!withVideo) {
        state.SkipWithError("no video was ready");
    }
}
BENCHMARK(BM_OpenScoreFactorDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
