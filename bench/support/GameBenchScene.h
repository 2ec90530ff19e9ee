// An empty scene for benchmarks of the game's screens: a writable folder of the benchmark's own, a
// fresh player, the design size and the game's languages in English.
#pragma once

#include <string>

#include "app/GameConstants.h"
#include "bench/support/BenchScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "toolkit/LocalizedMgr.h"

namespace benchsupport {

inline engine::Scene* freshGameScene(const std::string& writable) {
    engine::FileUtils::getInstance()->setWritableDirectory(writable);
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    engine::Scene* scene = freshScene();
    kSizeDevice = engine::Size(750, 1334);
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    LocalizedMgr::setPreferredLanguage("en");
    return scene;
}

}  // namespace benchsupport
