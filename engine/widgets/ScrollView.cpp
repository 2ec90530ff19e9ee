/*
 * Turns touches, timed moves and inertia into positions of one container node. Offset changes go
 * through applyOffset(), which moves the container, runs the offsetChanged() hook and then tells
 * the delegate. A touch goes from onTouchBegan() through its moves to its end, which starts
 * inertia after a drag and otherwise eases the offset back into its bounds. Inertia and the tween
 * are scheduled under separate keys, and starting a timed move stops inertia. init() has to come
 * first, because it sets the container that the offset methods use.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {
const char* const kInertiaKey = "scroll-inertia";
const char* const kTweenKey = "scroll-offset";
// Applied once per step whatever the frame time, so inertia lasts longer at a lower frame rate.
constexpr float kInertiaDecay = 0.9f;
constexpr float kInertiaStop = 1.0f;
}  // namespace

ScrollView::~ScrollView() {
    forgetTrackedTouches();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createObject<ScrollView>(viewSize, container);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setAnchorPoint(Vec2());
    setContentSize(viewSize);
    setContainer(container ? container : Node::create());
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChildInternal(Node* child, int localZOrder, int tag, const std::string& name) {
    if (container_ && child != container_) {
        container_->addChild(child, localZOrder, tag);
        // The name is set only when the add succeeded; a null or refused child is left alone.
        if (child && child->getParent() == container_) {
            child->setName(name);
        }
        return;
    }
    Layer::addChildInternal(child, localZOrder, tag, name);
}

void ScrollView::removeAllChildren() {
    // Emptying the container rather than this layer keeps container_ attached; other methods use
    // it without a null check.
    if (container_) {
        container_->removeAllChildren();
    }
}

void ScrollView::onExit() {
    // With the touch forgotten, a late onTouchEnded() finds it untracked and starts no inertia.
    forgetTrackedTouches();
    dragging_ = false;
    touchMoved_ = false;
    Layer::onExit();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) {
        return;
    }
    // Taking the container from its old parent could drop its last reference, also when it sits
    // inside the container being replaced.
    const RefPtr<Node> keep(container);
    if (container_) {
        Node* old = container_;
        container_ = nullptr;
        old->removeFromParent();
    }
    if (container->getParent()) {
        container->removeFromParentAndCleanup(false);
    }
    container->setAnchorPoint(Vec2());
    Layer::addChildInternal(container, container->getLocalZOrder(), container->getTag(),
                            container->getName());
    container_ = container;
    setContentOffset(Vec2());
}

void ScrollView::setContainerSize(const Size& size) {
    container_->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContainerSize() const {
    return container_->getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// The scaled size counts. A 300 x 200 view on a 500 x 600 container gives (-200, -400); at zoom 2
// the container measures 1000 x 1200 and the result is (-700, -1000). A container 50 high gives y
// = 150, equal to the upper bound, so the lower bound does not pass the upper one when clamping.
Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getContentSize();
    const Size& content = container_->getContentSize();
    const float w = content.width * container_->getScaleX();
    const float h = content.height * container_->getScaleY();
    return Vec2(std::fmin(view.width - w, 0.0f), view.height - h);
}

Vec2 ScrollView::maxContainerOffset() const {
    const Size& view = getContentSize();
    const float h = container_->getContentSize().height * container_->getScaleY();
    // A container lower than the view has one offset: its top at the view's top.
    return Vec2(0.0f, h < view.height ? view.height - h : 0.0f);
}

Vec2 ScrollView::clampToBounds(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    return Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

// Only counts the calls: the bounds are worked out afresh whenever they are asked for.
void ScrollView::updateInset() {
    ++insetUpdates_;
}

// The position stays, so the bounds move around an unchanged offset; the hook runs although the
// offset is the same.
void ScrollView::setZoomScale(float scale) {
    container_->setScale(scale);
    offsetChanged();
    if (delegate_) {
        delegate_->scrollViewDidZoom(this);
    }
}

float ScrollView::getZoomScale() const {
    return container_->getScaleX();
}

void ScrollView::applyOffset(const Vec2& offset) {
    container_->setPosition(offset);
    // Holds the view while the hook and the delegate run, as either may drop the last other
    // reference.
    const RefPtr<Node> keep(this);
    offsetChanged();
    if (delegate_) {
        delegate_->scrollViewDidScroll(this);
    }
}

void ScrollView::offsetChanged() {}

void ScrollView::setContentOffset(const Vec2& offset) {
    // A running tween ends first, or its next step would overwrite this offset. Inertia is not
    // stopped and goes on from here.
    stopTween();
    applyOffset(offset);
}

void ScrollView::setContentOffsetOverTime(const Vec2& offset, float duration) {
    if (duration <= 0.0f) {
        setContentOffset(offset);
        return;
    }
    stopInertia();
    tweening_ = true;
    tweenElapsed_ = 0.0;
    tweenDuration_ = duration;
    tweenStart_ = getContentOffset();
    tweenTarget_ = offset;
    schedule([this](float dt) { stepTween(dt); }, kTweenKey, 0.0f);
}

void ScrollView::stepTween(float dt) {
    tweenElapsed_ += dt;
    // The tolerance ends the tween in a frame whose summed time falls a hair short of the
    // duration.
    const bool done = tweenElapsed_ >= static_cast<double>(tweenDuration_) - Scheduler::kTimeEpsilon;
    const float t = done ? 1.0f : static_cast<float>(tweenElapsed_ / tweenDuration_);
    const Vec2 offset = done ? tweenTarget_ : tweenStart_ + (tweenTarget_ - tweenStart_) * t;
    // Stopping before applyOffset() lets the delegate start a new timed move from its callback
    // without having it cancelled here.
    if (done) {
        stopTween();
    }
    applyOffset(offset);
}

void ScrollView::stopTween() {
    tweening_ = false;
    unschedule(kTweenKey);
}

void ScrollView::relocateContainer() {
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampToBounds(offset);
    if (inside != offset) {
        setContentOffsetOverTime(inside, kRelocateDuration);
    }
}

bool ScrollView::isInsideView(const Vec2& worldPoint) const {
    return getWorldBoundingBox().containsPoint(worldPoint);
}

// ---- Touches ----

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    // One touch is followed at a time; a second finger is refused while the first is tracked.
    if (!isVisibleInTree() || !touches_.empty() || touchMoved_ || !isInsideView(touch->getLocation())) {
        return false;
    }
    touches_.pushBack(touch);
    // A touch halts whatever is moving the container. If it ends without a drag,
    // relocateContainer() takes up an interrupted return to the bounds.
    stopInertia();
    stopTween();
    touchStart_ = touch->getLocation();
    offsetAtTouchStart_ = getContentOffset();
    touchMoved_ = false;
    dragging_ = true;
    scrollDistance_ = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!isVisibleInTree() || touches_.size() != 1 || touches_.front() != touch || !dragging_) {
        return;
    }
    Vec2 moved = touch->getLocation() - touchStart_;
    switch (direction_) {
        case Direction::None:
            return;
        case Direction::Horizontal:
            moved.y = 0.0f;
            break;
        case Direction::Vertical:
            moved.x = 0.0f;
            break;
        case Direction::Both:
            break;
    }
    // Measured after the direction has removed an axis: in a vertical view a move of (9, 3) counts
    // as 3 and starts no drag.
    if (!touchMoved_ && moved.length() < kDragThreshold) {
        return;
    }
    const Vec2 before = getContentOffset();
    // Based on the start of the touch, not on the last move, so the points covered before the
    // threshold are not lost.
    Vec2 offset = offsetAtTouchStart_ + moved;
    if (!bounceable_) {
        offset = clampToBounds(offset);
    }
    touchMoved_ = true;
    // Taken after clamping: with bouncing off, a finger pushing against a bound leaves zero here,
    // and inertia then ends at its first step.
    scrollDistance_ = offset - before;
    applyOffset(offset);
}

void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/) {
    // Both flags are read before forgetTouch() and the resets below change what they depend on.
    const bool tracked = touches_.contains(touch);
    const bool startInertia = tracked && touches_.size() == 1 && touchMoved_;
    forgetTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
    if (startInertia) {
        inertia_ = true;
        schedule([this](float) { stepInertia(); }, kInertiaKey, 0.0f);
    } else {
        relocateContainer();
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) {
    forgetTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
    relocateContainer();
}

void ScrollView::forgetTouch(Touch* touch) {
    touches_.eraseObject(touch);
}

void ScrollView::forgetTrackedTouches() {
    touches_.clear();
}

void ScrollView::stepInertia() {
    if (dragging_) {
        stopInertia();
        return;
    }
    // Inside the bounds, a last move of 20 points along one axis goes on with 20, 18, 16.2 and so
    // on: 29 steps move the container, and the 30th finds about 0.94 and stops.
    if (std::fabs(scrollDistance_.x) < kInertiaStop && std::fabs(scrollDistance_.y) < kInertiaStop) {
        stopInertia();
        relocateContainer();
        return;
    }
    const Vec2 offset = getContentOffset() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * kInertiaDecay;
    applyOffset(bounceable_ ? offset : clampToBounds(offset));
    // Tested on the unclamped offset, so passing a bound ends inertia with bouncing on or off;
    // with it off, the container was already placed inside.
    if (clampToBounds(offset) != offset) {
        stopInertia();
        relocateContainer();
    }
}

void ScrollView::stopInertia() {
    inertia_ = false;
    unschedule(kInertiaKey);
}

}  // namespace engine
