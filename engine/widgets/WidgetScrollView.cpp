/*
 * Moves an inner container behind a fixed view from three sources: a finger, a timed scroll and
 * inertia. Each ends in setInnerContainerPosition, which does not clamp, so the target is clamped
 * beforehand. A new touch stops both timed movements; the last drag delta is kept and becomes the
 * first inertia step when the touch ends. The two scheduled steps have separate keys, so either
 * can be stopped alone.
 */
#include "engine/widgets/WidgetScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/events/Touch.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {
const char* const kAutoScrollKey = "widget-scroll";
const char* const kInertiaKey = "widget-inertia";
// Applied once per step whatever the frame time. A last delta of 10 points gives 22 steps, about
// 90 points in all, before the step drops below kInertiaStop.
constexpr float kInertiaDecay = 0.9f;
constexpr float kInertiaStop = 1.0f;
}  // namespace

WidgetScrollView* WidgetScrollView::create() {
    return createObject<WidgetScrollView>();
}

bool WidgetScrollView::init() {
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    inner_ = Node::create();
    // Has to call the Layer version: inner_ is already set, so this class's override would try to
    // add the container to itself.
    Layer::addChildInternal(inner_, 0, kInvalidTag, "");
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setContentSize(Size());
    return true;
}

void WidgetScrollView::addChildInternal(Node* child, int localZOrder, int tag, const std::string& name) {
    if (inner_) {
        inner_->addChild(child, localZOrder, tag);
        // The name is set only if the container really became the child's parent.
        if (child && child->getParent() == inner_) {
            child->setName(name);
        }
        return;
    }
    Layer::addChildInternal(child, localZOrder, tag, name);
}

void WidgetScrollView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    if (inner_) {
        // Passing the present size back in reapplies the minimum and the bounds. The container
        // grows with the view but does not shrink again: a view going from 100 to 200 and back
        // leaves it at 200.
        setInnerContainerSize(inner_->getContentSize());
    }
}

void WidgetScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    inner_->setContentSize(Size(std::fmax(size.width, view.width), std::fmax(size.height, view.height)));
    inner_->setPosition(clampToBounds(inner_->getPosition()));
}

const Size& WidgetScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void WidgetScrollView::setInnerContainerPosition(const Vec2& position) {
    inner_->setPosition(position);
}

const Vec2& WidgetScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

Vec2 WidgetScrollView::clampToBounds(const Vec2& position) const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // A view of 100 on a container of 300 allows -200 to 0. fmin keeps the lower bound from rising
    // above 0, which std::clamp requires.
    return Vec2(std::clamp(position.x, std::fmin(view.width - inner.width, 0.0f), 0.0f),
                std::clamp(position.y, std::fmin(view.height - inner.height, 0.0f), 0.0f));
}

// ---- Scrolling by code ----

void WidgetScrollView::scrollToBottom(float time, bool easing) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0.0f), time, easing);
}

void WidgetScrollView::scrollToPercentVertical(float percent, float time, bool easing) {
    const float p = std::clamp(percent, 0.0f, 100.0f);
    // With a view of 100 and a container of 300 this is -200, the position that shows the top; 25
    // percent then gives -200 × 0.75 = -150.
    const float lowest = getContentSize().height - inner_->getContentSize().height;
    startAutoScroll(Vec2(inner_->getPositionX(), lowest * (1.0f - p / 100.0f)), time, easing);
}

void WidgetScrollView::startAutoScroll(const Vec2& target, float time, bool easing) {
    stopInertia();
    autoTarget_ = clampToBounds(target);
    autoDuration_ = time;
    autoEasing_ = easing;
    autoElapsed_ = 0.0;
    autoStart_ = inner_->getPosition();
    // Also keeps a zero duration out of the division in stepAutoScroll, and ends a timed scroll
    // that was still running.
    if (time <= 0.0f) {
        stopAutoScroll();
        setInnerContainerPosition(autoTarget_);
        return;
    }
    autoScrolling_ = true;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey, 0.0f);
}

void WidgetScrollView::stepAutoScroll(float dt) {
    autoElapsed_ += dt;
    const double duration = autoDuration_;
    // The tolerance absorbs rounding in the summed frame times. The last step uses the exact
    // target, not an interpolated value.
    const bool done = autoElapsed_ >= duration - Scheduler::kTimeEpsilon;
    const float t = done ? 1.0f : static_cast<float>(autoElapsed_ / duration);
    // Fast at first, then slowing: halfway through the time, e is 1 - 0.125 = 0.875.
    const float e = autoEasing_ ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
    setInnerContainerPosition(done ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * e);
    if (done) {
        stopAutoScroll();
    }
}

void WidgetScrollView::stopAutoScroll() {
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

// ---- Touches ----

void WidgetScrollView::onExit() {
    // A view that leaves the scene never hears the end of the touch it was following.
    touching_ = false;
    dragged_ = false;
    touchIntercepted_ = false;
    Layer::onExit();
}

bool WidgetScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    // A second finger is refused while one touch is being followed.
    if (touching_ || !isVisibleInTree() || !getWorldBoundingBox().containsPoint(touch->getLocation())) {
        return false;
    }
    stopAutoScroll();
    stopInertia();
    touching_ = true;
    dragged_ = false;
    lastDelta_ = Vec2();
    return true;
}

void WidgetScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!touching_) {
        return;
    }
    Vec2 delta = touch->getDelta();
    switch (direction_) {
        case Direction::None:
            handleTouchMovedWithoutScrolling(touch);
            return;
        case Direction::Vertical:
            delta.x = 0.0f;
            break;
        case Direction::Horizontal:
            delta.y = 0.0f;
            break;
        case Direction::Both:
            break;
    }
    // Any move counts as a drag; there is no minimum distance. With Direction::None this is not
    // reached, so such a touch starts no inertia.
    dragged_ = true;
    // Stored before clamping, so letting go while pulling against a bound does start inertia,
    // which then ends at its first step.
    lastDelta_ = delta;
    setInnerContainerPosition(clampToBounds(inner_->getPosition() + delta));
}

void WidgetScrollView::handleTouchMovedWithoutScrolling(Touch* /*touch*/) {
    lastDelta_ = Vec2();
}

void WidgetScrollView::onTouchEnded(Touch* touch, Event* /*event*/) {
    handleTouchEnd(touch);
}

void WidgetScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) {
    handleTouchEnd(touch);
}

void WidgetScrollView::handleTouchEnd(Touch* /*touch*/) {
    // Read and cleared before the early return, so an interception holds for one touch only.
    const bool intercepted = touchIntercepted_;
    touchIntercepted_ = false;
    const bool dragged = dragged_;
    touching_ = false;
    dragged_ = false;
    if (intercepted || !dragged || (lastDelta_.x == 0.0f && lastDelta_.y == 0.0f)) {
        return;
    }
    inertia_ = true;
    ++inertiaStarts_;
    inertiaStep_ = lastDelta_;
    schedule([this](float) { stepInertia(); }, kInertiaKey, 0.0f);
}

void WidgetScrollView::stepInertia() {
    if (std::fabs(inertiaStep_.x) < kInertiaStop && std::fabs(inertiaStep_.y) < kInertiaStop) {
        stopInertia();
        return;
    }
    const Vec2 wanted = inner_->getPosition() + inertiaStep_;
    const Vec2 allowed = clampToBounds(wanted);
    setInnerContainerPosition(allowed);
    inertiaStep_ = inertiaStep_ * kInertiaDecay;
    // Reaching a bound exactly does not stop the movement, but wanting to pass it does. When
    // moving in both directions, a bound on one axis ends both.
    if (allowed != wanted) {
        stopInertia();
    }
}

void WidgetScrollView::stopInertia() {
    inertia_ = false;
    unschedule(kInertiaKey);
}

}  // namespace engine
