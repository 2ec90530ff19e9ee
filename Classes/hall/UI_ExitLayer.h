#pragma once

#include "engine/scene/Layer.h"

// The exit layer the back key toggles. So far only what other code relies on: `instance` is the live
// one (set by the constructor, cleared by the destructor), and removeLayer() closes it. Its content,
// its ads and its offer come with the hall's screens.
class UI_ExitLayer : public engine::Layer {
public:
    static UI_ExitLayer* instance;

    UI_ExitLayer();
    ~UI_ExitLayer() override;

    bool init() override;
    const char* kindName() const override { return "UI_ExitLayer"; }

    // Leaves its parent.
    void removeLayer();
};
