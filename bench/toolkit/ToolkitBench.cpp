#include <benchmark/benchmark.h>

#include <string>

#include "app/GameDataService.h"
#include "bench/support/BenchScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/SpineManager.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

using benchsupport::freshScene;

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

// The pop-in of a dialog of 200 nodes (frames, labels, buttons with captions), from the call to its
// last frame: every node fades back in over 0.3 s while the dialog settles from 1.1 × its scale.
void BM_PopDialogAnim(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    engine::Director* director = engine::Director::getInstance();
    auto makeDialog = [] {
        engine::Node* dialog = engine::Node::create();
        for (int row = 0; row < 40; ++row) {
            engine::Node* frame = engine::Node::create();
            dialog->addChild(frame);
            for (int i = 0; i < 2; ++i) {
                engine::Label* label = engine::Label::create();
                label->setOpacity(180);
                frame->addChild(label);
            }
            engine::ControlButton* button =
                engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
            button->addChild(engine::Label::create());
            frame->addChild(button);
        }
        return dialog;
    };
    for (auto _ : state) {
        state.PauseTiming();
        engine::Node* dialog = makeDialog();
        scene->addChild(dialog);
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
        ZTUtilities::DoPopDialogAnim(dialog, nullptr);
        for (int frame = 0; frame < 18; ++frame) {
            director->step(1.0f / 60.0f);
        }
        state.PauseTiming();
        if (dialog->getNumberOfRunningActions() != 0 ||
            ZTUtilities::GetAllChildren(dialog, false).size() != 200) {
            state.SkipWithError("the pop-in did not end in 18 frames over 200 nodes");
        }
        dialog->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PopDialogAnim)->Unit(benchmark::kMicrosecond);

// One 1/60 s frame of a themed background with its decorations running (theme 1: four leaves, 2: six
// streaks of rain, 4: fifteen blinking stars and two meteors), after they have run a while.
void BM_BackgroundFrame(benchmark::State& state) {
    engine::Scene* scene = freshScene();
    engine::Director* director = engine::Director::getInstance();
    ZTBgLayer* layer = ZTBgLayer::layerWithFile("UI/loading/bgnew1.JPG");
    scene->addChild(layer);
    GameDataService::getGameInstance()->setCurrentGameBg(static_cast<int>(state.range(0)));
    ZTUtilities::getInstance()->RefreshBg(layer, false);
    if (ZTUtilities::getInstance()->getBgAnimations().size() == 0) {
        state.SkipWithError("the theme shows no decorations");
        return;
    }
    // Ten seconds to let every decoration get going; by then each has moved or blinked.
    const engine::Node* first = ZTUtilities::getInstance()->getBgAnimations().at(0);
    const engine::Vec2 before = first ? first->getPosition() : engine::Vec2();
    for (int frame = 0; frame < 600; ++frame) {
        director->step(1.0f / 60.0f);
    }
    if (!first || (first->getPosition() == before && first->getOpacity() == 255)) {
        state.SkipWithError("the background does not run");
        return;
    }
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    ZTUtilities::getInstance()->RemoveBgAnims();
}
BENCHMARK(BM_BackgroundFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A skeleton node built on the data the cache holds, beside one that reads its skeleton and atlas
// every time: what the cache saves each node.
void BM_SpineManagerCreate(benchmark::State& state) {
    freshScene();
    if (!SpineManager::instance()->addData("spines/jiangbei")) {
        state.SkipWithError("no skeleton");
        return;
    }
    for (auto _ : state) {
        engine::RefPtr<engine::SkeletonNode> node = SpineManager::instance()->createSpine("spines/jiangbei");
        benchmark::DoNotOptimize(node.get());
        node.reset();
        engine::AutoreleasePool::getInstance().drain();
    }
    SpineManager::release();
}
BENCHMARK(BM_SpineManagerCreate)->Unit(benchmark::kMicrosecond);

void BM_SpineLoadEachTime(benchmark::State& state) {
    freshScene();
    for (auto _ : state) {
        engine::RefPtr<engine::SkeletonNode> node =
            engine::SkeletonNode::create("spines/jiangbei.json", "spines/jiangbei.atlas", 1.0f);
        benchmark::DoNotOptimize(node.get());
        node.reset();
        engine::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_SpineLoadEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
