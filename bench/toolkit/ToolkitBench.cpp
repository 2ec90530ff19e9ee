#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/widgets/Label.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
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

// A 40-character localized label, fitted into 300 points of width as the screens fit theirs.
void BM_CreatFontLabel(benchmark::State& state) {
    freshScene();
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    LocalizedMgr::setPreferredLanguage("en");
    // "A new challenge every day. Win trophies!"
    const std::string key = "daily_hint";
    if (LocalizedMgr::getLocalizedString(key).size() != 40) {
        state.SkipWithError("the English strings lack the 40-character text");
        return;
    }
    size_t made = 0;
    for (auto _ : state) {
        engine::Label* label = UIResMgr::creatFontLabel(key, 40, 0, white_color, outline_color, 2,
                                                        shadow_color, engine::Size(0, -1));
        ZTUtilities::ScaleNodeHV(label, 300.0f, 60.0f);
        benchmark::DoNotOptimize(label->getScale());
        if (++made % 1024 == 0) {
            state.PauseTiming();
            engine::AutoreleasePool::getInstance().drain();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreatFontLabel);

}  // namespace

BENCHMARK_MAIN();
