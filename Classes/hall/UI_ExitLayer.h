#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

// The full-screen confirmation the back key toggles on any scene: "continue" closes it, "exit" saves
// what must outlive the app and ends it. `instance` is the live one (set by the constructor, cleared
// by the destructor). Its middle shows the title picture; the large ad and the special offer that
// may take its place come with the hall's screens.
class UI_ExitLayer : public engine::Layer {
public:
    static UI_ExitLayer* instance;
    // The key of the app's end on the layer's scheduler, and its delay after the exit tap.
    static constexpr const char* kExitKey = "exit";
    static constexpr float kExitDelay = 0.1f;

    UI_ExitLayer();
    ~UI_ExitLayer() override;

    bool init() override;
    const char* kindName() const override { return "UI_ExitLayer"; }

    // The buttons, on touch-up-inside only.
    void toContinueMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toExitMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // Closes it, as continue does but without the click (the second back press).
    void removeLayer();

private:
    engine::ControlButton* addButton(const char* picture, const char* key, float x, float y,
                                     void (UI_ExitLayer::*handler)(engine::Ref*, engine::ControlEvent));

    engine::Size screen_;
    engine::Layer* front_ = nullptr;
    bool closing_ = false;
    bool exiting_ = false;
};
