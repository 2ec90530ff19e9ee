#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Event;
class NineSliceSprite;
class Touch;
}  // namespace engine

// A picture prompt about removing ads: a headline, the ads picture and a text picture, a close and a
// remove button. Removing buys nothing: the dialog closes and the free-coins dialog opens. A plain
// layer, not a dialog: no pop sound and no dialog notifications. Nothing of the game opens it but
// VoUIMgr::showRemoveAdAlertPanel, which nothing calls.
class UI_RemoveAdsDialog : public engine::Layer {
public:
    // Where the free-coins dialog goes, and the source it is opened for.
    static constexpr int kFreeCoinsZ = 198;
    static constexpr int kFreeCoinsSource = 8;

    // Null when init fails.
    static UI_RemoveAdsDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_RemoveAdsDialog"; }

    // The buttons, on touch-up-inside only.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation: after a remove, the free-coins dialog on the running scene.
    void ExitFinishCall(int, const std::string&);
    // Leaves its parent at once.
    void removeSp(engine::Node* node);

    // It takes every touch so that nothing under it is reached.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    engine::NineSliceSprite* panel_ = nullptr;
    bool confirmed_ = false;
    // The buttons stay as they are while it fades; it closes once.
    DialogShell shell_;
};
