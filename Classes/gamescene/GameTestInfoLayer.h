#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

// The testers' overlay of the game scene (with the test switch "GameTest"): the difficulty-table
// version, the A/B group, the library of the current board, the dealt table and the play time, one
// line each at the left edge. The play time is refreshed every frame while the layer is on screen.
class GameTestInfoLayer : public engine::Layer {
public:
    GameTestInfoLayer() = default;
    static GameTestInfoLayer* create();
    bool init() override;
    const char* kindName() const override { return "GameTestInfoLayer"; }

    engine::Label* createTestInfoLabel(const std::string& text);
    void updateDiffVer();
    void updateABVer();
    void updateMapLib();
    void updateTableId();
    void updateDifficulty() {}
    void updatePlayTime();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    enum Line { kVersion, kAB, kLibrary, kTable, kDifficulty, kPlayTime, kLines };
    std::array<engine::Label*, kLines> lines_{};
};
