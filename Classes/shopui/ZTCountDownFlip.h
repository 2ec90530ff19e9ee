#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class NineSliceSprite;
}
class UI_CommonSpineIcon;

// The side button of the flip-card bonus: an icon, the caption "start_bonus" and a red badge with the
// flip-card interstitials left today. With a side bar it slides in from its edge of the window and out
// again; without one it pops in and out by scaling.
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
    bool isMoving() const { return moving_; }

    // The badge shows the flip-card interstitials left today; at none it keeps its picture.
    void RefreshInfo();
    void playInterFinsh() { RefreshInfo(); }
    void setButtonEnabel(bool enabled);
    // Slides (or scales) in or out; ignored while a move runs.
    void moveInOut(bool in);
    void moveInFinishCall();
    void moveOutFinishCall();

private:
    void slide(const engine::Vec2& to, bool in);

    bool fromLeft_ = false;
    bool sideBar_ = false;
    bool moving_ = false;
    engine::ControlButton* button_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    engine::Sprite* caption_ = nullptr;
    UI_CommonSpineIcon* icon_ = nullptr;
    engine::Sprite* badge_ = nullptr;
};
