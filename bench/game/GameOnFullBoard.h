#pragma once

// The running game scene as the game benchmarks set it up: a normal game started as a player starts
// one, on a full board.

#include "BoardOnScene.h"
#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "toolkit/LocalizedMgr.h"

namespace gamebench {

using boardbench::kFrame;

// A normal game started as a player starts one, its start animations over, the board then filled to
// 96 × 9 with a third of the cells dead.
inline GameScene* runningGameOnFullBoard() {
    boardbench::setUpEngine();
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    engine::Director* director = engine::Director::getInstance();
    GameInterface::GetInstance()->GotoGame();
    director->step(kFrame);
    GameScene* scene = nullptr;
    // The cross-fade, the start wait and the cells coming in.
    for (int frame = 0; frame < 600; ++frame) {
        director->step(kFrame);
        scene = dynamic_cast<GameScene*>(director->getRunningScene());
        if (scene && frame > 240 && scene->getMapLayer()->canTouch()) {
            break;
        }
    }
    if (!scene) {
        return nullptr;
    }
    GameMapLayer* board = scene->getMapLayer();
    for (int r = 0; r < board->getRowCount(); ++r) {
        for (int c = 0; c < board->getColumnCount(); ++c) {
            NumberCube* cube = board->addCube(r, c, (r * 7 + c) % 9 + 1, false);
            cube->setEnabled((r + c) % 3 != 0, false);
        }
    }
    board->updateMapInnerHeight(false);
    for (int frame = 0; frame < 120; ++frame) {
        director->step(kFrame);
    }
    return scene;
}

}  // namespace gamebench
