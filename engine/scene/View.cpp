/*
 * Relates a frame size to a design size through one scale. Both setters end in updateScale(), so
 * the two sizes may arrive in either order. New views copy a process-wide default frame size,
 * which a registered callback puts back to its initial value.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <new>

#include "engine/base/ProcessState.h"

namespace engine {
namespace {
const Size kDefaultFrame(1080.0f, 1920.0f);
Size gDefaultFrame = kDefaultFrame;

[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::View", ProcessState::Stage::Services, [] { gDefaultFrame = kDefaultFrame; });
}  // namespace

View* View::create(const std::string& name) {
    auto* view = new (std::nothrow) View();
    if (!view) {
        return nullptr;
    }
    view->name_ = name;
    view->frameSize_ = gDefaultFrame;
    view->autorelease();
    return view;
}

void View::setDefaultFrameSize(const Size& size) {
    gDefaultFrame = size;
}

Size View::getDefaultFrameSize() {
    return gDefaultFrame;
}

void View::setFrameSize(const Size& size) {
    frameSize_ = size;
    updateScale();
}

void View::setDesignResolutionSize(float width, float height, Policy policy) {
    // A zero or negative size leaves the previous design in force and keeps updateScale() from
    // dividing by zero.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    designSize_ = Size(width, height);
    hasDesign_ = true;
    policy_ = policy;
    updateScale();
}

void View::updateScale() {
    if (!hasDesign_) {
        scaleX_ = scaleY_ = 1.0f;
        return;
    }
    // The smaller ratio fits the whole design: a 1080 × 1920 frame with a 720 × 1080 design gives
    // min(1.5, 1.78) = 1.5.
    float scale = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    scaleX_ = scaleY_ = scale;
}

Rect View::getSafeAreaRect() const {
    if (hasSafeArea_) {
        return safeArea_;
    }
    Size visible = getVisibleSize();
    return Rect(getVisibleOrigin(), visible);
}

void View::setSafeAreaRect(const Rect& rect) {
    safeArea_ = rect;
    hasSafeArea_ = true;
}

}  // namespace engine
