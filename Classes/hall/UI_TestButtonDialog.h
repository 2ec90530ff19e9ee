#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// The developers' test panel, shown only under the "testButton" switch: ten buttons that change the
// player's data at once or open reward dialogs above it. Only "Exit " sounds, and none closes the
// panel; its close button does.
class UI_TestButtonDialog : public engine::Layer {
public:
    // Where the panel's "Exit " puts the stars-earned dialog on the running scene.
    static constexpr int kStarsEarnedZ = 594;
    // The panel's switch that, with "testButton" on, starts the tile list's unlock fade at once. For the
    // running process only; off at start.
    static bool isSkipMaterialBuyAn;

    UI_TestButtonDialog() = default;
    // Null when init fails.
    static UI_TestButtonDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_TestButtonDialog"; }

    void onExitCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toAddExpMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toAddStarCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toVoPushCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toOpenStarBox10TimesCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toSkipBuyMaterialAnimationCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toAddCoin500CallBack(engine::Ref* sender, engine::ControlEvent event);
    void toUpdateCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toUpdateRewardCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toNoAdMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // Removes the panel at once; nothing in the panel calls it.
    void removeSp(engine::Ref* sender);
    void ExitFinishCall(int, const std::string&) {}

private:
    engine::Size size_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* openBoxLabel_ = nullptr;
    DialogShell shell_;
};
