#pragma once

#include <cstddef>

#include "engine/scene/Layer.h"

namespace engine {

// The widget kit's scroll view: a view of a given size (its content size) onto an inner container
// that receives the view's children. The container is never smaller than the view and stays inside
// it: its x lies in [view width − container width, 0] and its y in [view height − container height,
// 0]. A touch that begins inside the view while it is visible with all ancestors is claimed; moving
// drags the container along the view's direction, clamped to those bounds; lifting the finger (or a
// cancel) after a drag starts inertia unless the protected `touchIntercepted_` flag is set, which the
// end handling clears again. Inertia moves the container by the last move's delta, then by 0.9 times
// that each frame, until the step is below 1 point or a bound stops it.
class WidgetScrollView : public Layer {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    WidgetScrollView() = default;
    static WidgetScrollView* create();
    bool init() override;
    const char* kindName() const override { return "WidgetScrollView"; }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setSwallowTouches(bool swallow) { setSwallowsTouches(swallow); }

    // The view size.
    void setContentSize(const Size& size) override;

    Node* getInnerContainer() const { return inner_; }
    // At least the view's size; the container is put back inside the bounds.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Scrolls by code over `time` seconds (at once for 0), linearly or, with easing, along
    // 1 − (1 − t)^3. Percent 0 shows the top, 100 the bottom.
    void scrollToBottom(float time, bool easing);
    void scrollToPercentVertical(float percent, float time, bool easing);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    const Vec2& getAutoScrollTarget() const { return autoTarget_; }
    float getAutoScrollDuration() const { return autoDuration_; }

    bool isInertiaRunning() const { return inertia_; }
    // How many times inertia was started.
    size_t getInertiaStartCount() const { return inertiaStarts_; }

    void onExit() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void addChildInternal(Node* child, int localZOrder, int tag, const std::string& name) override;
    // The plain widget handling of a moved touch: the touch is followed but the content stays.
    void handleTouchMovedWithoutScrolling(Touch* touch);
    // Ends a touch: inertia after a drag, unless intercepted; clears the intercepted flag.
    void handleTouchEnd(Touch* touch);

    bool touchIntercepted_ = false;

private:
    Vec2 clampToBounds(const Vec2& position) const;
    void startAutoScroll(const Vec2& target, float time, bool easing);
    void stepAutoScroll(float dt);
    void stepInertia();
    void stopInertia();

    Node* inner_ = nullptr;  // a child
    Direction direction_ = Direction::None;
    bool scrollBar_ = true;
    bool touching_ = false;
    bool dragged_ = false;
    Vec2 lastDelta_;

    bool autoScrolling_ = false;
    bool autoEasing_ = false;
    double autoElapsed_ = 0.0;
    float autoDuration_ = 0.0f;
    Vec2 autoStart_;
    Vec2 autoTarget_;

    bool inertia_ = false;
    Vec2 inertiaStep_;
    size_t inertiaStarts_ = 0;
};

}  // namespace engine
