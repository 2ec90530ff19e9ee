#pragma once

#include "engine/scene/Layer.h"

// The statistics dialog. So far only what the code that opens it relies on: it opens and closes.
// Its content comes with the hall's screens.
class UI_StatisticsDialog : public engine::Layer {
public:
    UI_StatisticsDialog() = default;
    // Null when init fails.
    static UI_StatisticsDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_StatisticsDialog"; }
};
