#pragma once

#include "engine/scene/Layer.h"

// The daily-challenge calendar. So far only what the code that opens it relies on: it opens and
// closes, and it can be marked as opened at the end of a challenge game. Its content comes with the
// daily screens.
class UI_DailyChallengeScene : public engine::Layer {
public:
    UI_DailyChallengeScene() = default;
    bool init() override;
    const char* kindName() const override { return "UI_DailyChallengeScene"; }

    void setIsFinshPop(bool finishPop) { finishPop_ = finishPop; }
    bool getIsFinshPop() const { return finishPop_; }

private:
    bool finishPop_ = false;
};
