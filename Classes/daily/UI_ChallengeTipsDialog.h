#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class NineSliceSprite;
}

// An invitation to the daily challenge: a trophy under a turning glow and a hint; OK opens the
// calendar, as at the end of a challenge game (its close then goes to the hall); the close button
// only closes the tip.
class UI_ChallengeTipsDialog : public engine::Layer {
public:
    UI_ChallengeTipsDialog() = default;
    // Null when init fails.
    static UI_ChallengeTipsDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_ChallengeTipsDialog"; }

    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&) {}

private:
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
};
