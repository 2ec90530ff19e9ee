#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Sprite.h"

// The in-game side button that offers free coins for a rewarded video. So far only what the code that
// opens it relies on: a button (tag 100) over its picture that calls the handler for the event. Its
// panel, icon, count-down and badge come with the shop's screens.
class ZTCountDownFreeVideo : public engine::Sprite {
public:
    static constexpr int kButtonTag = 100;

    ZTCountDownFreeVideo() = default;
    // Null when init fails. inPropBar: the layout of the bottom bar (the game's), else the hall's.
    static ZTCountDownFreeVideo* create(engine::Ref* target, const engine::ControlHandler& handler,
                                        engine::ControlEvent event, bool inPropBar);
    using Sprite::init;
    virtual bool init(engine::Ref* target, const engine::ControlHandler& handler, engine::ControlEvent event,
                      bool inPropBar);
    const char* kindName() const override { return "ZTCountDownFreeVideo"; }

    bool isInPropBar() const { return inPropBar_; }

private:
    bool inPropBar_ = true;
};
