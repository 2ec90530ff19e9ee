#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Sprite.h"

// The side button of the flip-card bonus. So far only what the code that opens it relies on: a button
// (tag 100) over its picture (the side bar of its edge, or the plain panel without a side bar) that
// calls the handler for the event. Its panel, icon, badge and slide come with the shop's screens.
class ZTCountDownFlip : public engine::Sprite {
public:
    static constexpr int kButtonTag = 100;

    ZTCountDownFlip() = default;
    // Null when init fails. fromLeft: the side bar comes in from the left edge, else the right.
    static ZTCountDownFlip* create(engine::Ref* target, const engine::ControlHandler& handler,
                                   engine::ControlEvent event, bool fromLeft, bool sideBar);
    using Sprite::init;
    virtual bool init(engine::Ref* target, const engine::ControlHandler& handler, engine::ControlEvent event,
                      bool sideBar);
    const char* kindName() const override { return "ZTCountDownFlip"; }

    bool isFromLeft() const { return fromLeft_; }
    bool hasSideBar() const { return sideBar_; }

private:
    bool fromLeft_ = false;
    bool sideBar_ = false;
};
