#pragma once

#include "engine/scene/Layer.h"

// The monthly trophy list. So far only what the code that opens it relies on: it opens and closes.
// Its content comes with the daily screens.
class UI_ChallengeTableViewLayer : public engine::Layer {
public:
    UI_ChallengeTableViewLayer() = default;
    bool init() override;
    const char* kindName() const override { return "UI_ChallengeTableViewLayer"; }
};
