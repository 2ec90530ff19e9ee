// Times what opening a dialog costs the frame it appears in: its create and its first frame.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/BenchScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"

namespace benchsupport {

// Each dialog `open` makes goes on a fresh scene at z 198, as the game opens its dialogs, over empty
// player data in English, and is timed through its first frame; taking it down again is not timed.
template <typename Open>
void timeDialogFirstFrames(benchmark::State& state, Open open) {
    testsupport::TempDir writable;
    engine::FileUtils::getInstance()->setWritableDirectory(writable.path());
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    engine::Scene* scene = freshScene();
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        engine::Node* dialog = open();
        scene->addChild(dialog, 198);
        director->step(1.0f / 60.0f);
        state.PauseTiming();
        dialog->removeFromParent();
        director->step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}

}  // namespace benchsupport
