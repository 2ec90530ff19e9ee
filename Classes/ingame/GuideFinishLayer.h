#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/ControlButton.h"

// The full-screen layer shown when the tutorial board is done: "continue" ends the tutorial game and
// opens the hall, the replay link ends it and starts the tutorial once more. Only the first tap on
// either acts: the layer stays on screen while the scene is replaced.
class GuideFinishLayer : public engine::Node {
public:
    GuideFinishLayer() = default;
    static GuideFinishLayer* create();
    bool init() override;
    const char* kindName() const override { return "GuideFinishLayer"; }

    void onBtnContinue(engine::Ref* sender, engine::ControlEvent event);
    void onBtnReplay(engine::Ref* sender);

private:
    bool acted_ = false;
};
