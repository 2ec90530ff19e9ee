// What opening an after-game dialog costs the frame it appears in: its create and its first frame.
#include <benchmark/benchmark.h>

#include "bench/support/DialogBench.h"
#include "engine/math/Vec2.h"
#include "postgame/UI_BestLayer.h"
#include "toolkit/UI_Creator.h"

namespace {

// By the benchmark's argument: the update prompt, the update reward, the new-best layer, the bonus
// chest, the video reward.
engine::Node* openDialog(int which) {
    switch (which) {
        case 0:
            return UI_Creator::createUpdateTipDialog(false, engine::Vec2(), nullptr);
        case 1:
            return UI_Creator::createUpdateReward(engine::Vec2(), nullptr);
        case 2:
            return UI_BestLayer::create(12345);
        case 3:
            return UI_Creator::createEndShowReward();
        default:
            return UI_Creator::createVideoReward(1, 100, engine::Vec2(), nullptr);
    }
}

void BM_OpenPostGameDialog(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    benchsupport::timeDialogFirstFrames(state, [which] { return openDialog(which); });
}
BENCHMARK(BM_OpenPostGameDialog)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
