/*
 * Filters touches by how far the finger is from where it went down before the base scroll view
 * acts on them. One private test serves all the handlers, so moving, ending and cancelling agree
 * on what counts as a tap.
 */
#include "gamescene/ObtuseScrollView.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/events/Touch.h"

ObtuseScrollView* ObtuseScrollView::create() {
    return engine::createObject<ObtuseScrollView>();
}

bool ObtuseScrollView::isInsideDeadZone(const engine::Touch* touch) const {
    if (!touch) {
        return false;
    }
    const engine::Vec2 moved = touch->getLocation() - touch->getStartLocation();
    // The comparison is strict, so with the default offset of 0 no touch is inside the zone and
    // the view scrolls normally.
    const bool withinX = std::fabs(moved.x) < obtuseOffsetX_;
    const bool withinY = std::fabs(moved.y) < obtuseOffsetY_;
    switch (getDirection()) {
        case Direction::Vertical:
            return withinY;
        case Direction::Horizontal:
            return withinX;
        case Direction::Both:
            // Both axes must be within: with offsets of 20, a move of (5, 30) scrolls.
            return withinX && withinY;
        case Direction::None:
            break;
    }
    return false;
}

bool ObtuseScrollView::isTouchValid(const engine::Touch* touch) const {
    return !isInsideDeadZone(touch);
}

void ObtuseScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (isInsideDeadZone(touch)) {
        handleTouchMovedWithoutScrolling(touch);
        return;
    }
    WidgetScrollView::onTouchMoved(touch, event);
}

void ObtuseScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (isInsideDeadZone(touch)) {
        // Has to be set before the base handler runs, as that reads the flag.
        touchIntercepted_ = true;
    }
    WidgetScrollView::onTouchEnded(touch, event);
}

void ObtuseScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (isInsideDeadZone(touch)) {
        touchIntercepted_ = true;
    }
    WidgetScrollView::onTouchCancelled(touch, event);
}
