// What opening one of the screens around a game's end that no flow opens costs the frame it appears
// in: its create and its first frame.
#include <benchmark/benchmark.h>

#include "bench/support/DialogBench.h"
#include "engine/math/Vec2.h"
#include "hall/UI_TestButtonDialog.h"
#include "postgame/UI_FlipCardLayer.h"
#include "postgame/UI_SpecialBuyDialog.h"
#include "toolkit/UI_Creator.h"

namespace {

// By the benchmark's argument: the stars-earned dialog, the special offer, the flip-card prize, the
// share dialog, the star box's progress view, the test panel.
engine::Node* openDialog(int which) {
    switch (which) {
        case 0:
            return UI_Creator::createFinishGetStarDialog(nullptr);
        case 1:
            return UI_SpecialBuyDialog::create(engine::Vec2(), nullptr);
        case 2:
            return UI_FlipCardLayer::create();
        case 3:
            return UI_Creator::createShareDialog(engine::Vec2(), nullptr);
        case 4:
            return UI_Creator::createStarBoxDialog(nullptr, false);
        default:
            return UI_TestButtonDialog::create();
    }
}

void BM_OpenPeripheryDialog(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    benchsupport::timeDialogFirstFrames(state, [which] { return openDialog(which); });
}
BENCHMARK(BM_OpenPeripheryDialog)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
