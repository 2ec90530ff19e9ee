#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

// What a scroll view tells its delegate. The names are the ones the game's classes override.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

// A view of a given size (its content size) onto a container whose position is the content offset.
// The view's children go to the container. Offsets set by code are taken as they are; touches keep the
// offset within its bounds: x in [min(view width − container width, 0), 0] and y in
// [view height − container height, 0], or exactly view height − container height when the container
// is lower than the view, so that its top shows. A touch that begins inside the view while it is
// visible with all ancestors is claimed; once the finger is 7 points or more from where it began the
// touch is a drag and the offset follows the finger; ending a drag starts inertia from the last move's
// delta (0.9 times less each frame, until both components are below 1 point or the offset leaves its
// bounds), after which an offset outside the bounds eases back into them in 0.15 s.
class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };
    static constexpr float kDragThreshold = 7.0f;
    static constexpr float kRelocateDuration = 0.15f;

    ScrollView() = default;
    ~ScrollView() override;
    // A view of the size; a new plain container when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    using Layer::init;
    virtual bool init(const Size& viewSize, Node* container);
    const char* kindName() const override { return "ScrollView"; }

    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    Node* getContainer() const { return container_; }
    // Replaces the container (the old one is removed with clean-up) and puts it at offset (0, 0).
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // At once; the delegate hears of it.
    void setContentOffset(const Vec2& offset);
    // Linearly over the duration (at once for 0 or less); the delegate hears of every frame.
    void setContentOffsetOverTime(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    bool isMovingOffset() const { return tweening_; }
    // The bounds of the offset that touches keep.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Recomputes what depends on the sizes; kept for the callers that ask for it.
    void updateInset();
    size_t getInsetUpdateCount() const { return insetUpdates_; }

    void setZoomScale(float scale);
    float getZoomScale() const;

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool isInertiaRunning() const { return inertia_; }

    // Children go to the container; removing all children empties the container.
    void removeAllChildren() override;
    // A view that leaves the scene forgets the touch it was following.
    void onExit() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void addChildInternal(Node* child, int localZOrder, int tag, const std::string& name) override;
    // Runs after every change of the offset, before the delegate hears of it.
    virtual void offsetChanged();
    // Eases the offset back into its bounds when it is outside them.
    void relocateContainer();
    Vec2 clampToBounds(const Vec2& offset) const;
    bool isInsideView(const Vec2& worldPoint) const;

    // Drops the tracked touches: the end of the touch then starts no inertial scroll.
    void forgetTrackedTouches();

    // The tracked touches (retained).
    RefVector<Touch> touches_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    // The last drag move, the start of the inertial scroll.
    Vec2 scrollDistance_;
    Vec2 touchStart_;
    Vec2 offsetAtTouchStart_;

private:
    void forgetTouch(Touch* touch);
    void stepInertia();
    void stopInertia();
    void stepTween(float dt);
    void stopTween();
    void applyOffset(const Vec2& offset);

    Node* container_ = nullptr;  // a child
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    size_t insetUpdates_ = 0;

    bool inertia_ = false;
    bool tweening_ = false;
    double tweenElapsed_ = 0.0;
    float tweenDuration_ = 0.0f;
    Vec2 tweenStart_;
    Vec2 tweenTarget_;
};

}  // namespace engine
