#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_UpdateTipDelegate.h"
#include "toolkit/DialogShell.h"

// The new-version prompt with the coins promised for updating. Update sends the player to the store
// and closes the prompt; a forced prompt has no close button and stays open after update, so the
// player can only go to the store. The delegate hears once, when the prompt has closed.
class UI_UpdateTipDialog : public engine::Layer {
public:
    UI_UpdateTipDialog() = default;
    // Null when init fails. The delegate may be null.
    static UI_UpdateTipDialog* create(bool forced, const engine::Vec2& position,
                                      UI_UpdateTipDelegate* delegate);
    using Layer::init;
    virtual bool init(bool forced, const engine::Vec2& position, UI_UpdateTipDelegate* delegate);
    const char* kindName() const override { return "UI_UpdateTipDialog"; }

    UI_UpdateTipDelegate* getDelegate() const { return delegate_; }
    bool isForced() const { return forced_; }

    void toUpdateMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall();

private:
    UI_UpdateTipDelegate* delegate_ = nullptr;
    engine::Vec2 position_;
    bool forced_ = false;
    DialogShell shell_;
};
