#pragma once

#include "engine/widgets/WidgetScrollView.h"

// The board's scroll view: a drag that stays within a dead zone around where the finger went down
// neither moves the content nor starts an inertial scroll, so a slightly shaky tap stays a tap.
class ObtuseScrollView : public engine::WidgetScrollView {
public:
    static ObtuseScrollView* create();
    const char* kindName() const override { return "ObtuseScrollView"; }

    virtual float getObtuseOffsetX() const { return obtuseOffsetX_; }
    virtual void setObtuseOffsetX(float offset) { obtuseOffsetX_ = offset; }
    virtual float getObtuseOffsetY() const { return obtuseOffsetY_; }
    virtual void setObtuseOffsetY(float offset) { obtuseOffsetY_ = offset; }

    // False for a touch inside the dead zone; true otherwise and for no touch.
    bool isTouchValid(const engine::Touch* touch) const;

    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool isInsideDeadZone(const engine::Touch* touch) const;

    float obtuseOffsetX_ = 0.0f;
    float obtuseOffsetY_ = 0.0f;
};
