#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/ZTUtilities.h"

namespace {

engine::Scene* freshScene() {
    engine::Log::setEcho(false);
    engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) {
        engine::View* view = engine::View::create("bench");
        view->setFrameSize(engine::Size(1080, 1920));
        view->setDesignResolutionSize(750, 1334, engine::View::Policy::ShowAll);
        director->setView(view);
    }
    engine::Scene* scene = engine::Scene::create();
    director->replaceScene(scene);
    director->step(0.0f);
    return scene;
}

// One frame of a 7-digit count on the in-game score font: every frame shows a new number, so the
// glyphs are laid out again.
void BM_CountingLabelFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    OVImageLabelSpriteFormated* label = ZTUtilities::font_white(kOVImageLabelFiles, kOVImageLabelCenter);
    scene->addChild(label);
    engine::Director* director = engine::Director::getInstance();
    auto restart = [&] {
        label->setText("1000000", 0.0f);
        // About 15,000 a frame: every frame shows another 7-digit number.
        label->setText("9999999", 10000.0f);
        director->step(1.0f / 60.0f);
    };
    restart();
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
        if (!label->isChangingText()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(label->getImageLabelCount());
}
BENCHMARK(BM_CountingLabelFrame);

}  // namespace

BENCHMARK_MAIN();
