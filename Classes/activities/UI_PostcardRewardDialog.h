#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// Celebrates a completed postcard: the postcard in its border, a plus and the five hints it won. It
// only shows them: the hints were granted when the game that completed the postcard ended.
class UI_PostcardRewardDialog : public engine::Layer {
public:
    UI_PostcardRewardDialog() = default;
    // Null when init fails.
    static UI_PostcardRewardDialog* create(int postcardIndex);
    using engine::Layer::init;
    virtual bool init(int postcardIndex);
    const char* kindName() const override { return "UI_PostcardRewardDialog"; }
    void update(float) override {}

    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&) {}
    // No flow calls it.
    void removeSp(engine::Ref* sender);

private:
    engine::Size visibleSize_;
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Label* tip_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
    engine::Label* okLabel_ = nullptr;
};
