/*
 * Holds the item and the four callbacks of the full-screen view and decides when a show reaches
 * doShow. A caller installs the callbacks and the item first, then calls show, which goes to
 * doShow at once or through one named timer. Getters return copies, so a callback is run after the
 * mutex is released and may itself use the setters.
 */
#include "sdk/promo/ScreenShower.h"

#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

// Schedule and unschedule must use this same key, or the pending show could not be found and
// removed.
constexpr char kDoShowTimer[] = "ScreenShowerDoShow";

}  // namespace

void ScreenShower::setAppScreenItem(const AppScreenItem& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    appScreenItem_ = item;
}

void ScreenShower::setShouldShowAppCallback(ShouldShowCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    shouldShowAppCallback_ = std::move(callback);
}

void ScreenShower::setDidShowAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didShowAppCallback_ = std::move(callback);
}

void ScreenShower::setDidCloseAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didCloseAppCallback_ = std::move(callback);
}

void ScreenShower::setDidClickAppCallback(AppCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    didClickAppCallback_ = std::move(callback);
}

ScreenShower::ShouldShowCallback ScreenShower::getShouldShowAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shouldShowAppCallback_;
}

ScreenShower::AppCallback ScreenShower::getDidShowAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didShowAppCallback_;
}

ScreenShower::AppCallback ScreenShower::getDidCloseAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didCloseAppCallback_;
}

ScreenShower::AppCallback ScreenShower::getDidClickAppCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return didClickAppCallback_;
}

AppScreenItem ScreenShower::getAppScreenItem() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return appScreenItem_;
}

void ScreenShower::show() {
    FrameType frame;
    float delay = 0.0f;
    {
        // Both values are read under one lock so that they belong to the same item. The lock ends
        // before doShow, because a form that calls getAppScreenItem there would otherwise lock a
        // non-recursive mutex twice.
        std::lock_guard<std::mutex> lock(mutex_);
        frame = appScreenItem_.getFrame();
        delay = appScreenItem_.getStartFullDelayTime();
    }
    // A start-frame item with delay 2.5 takes the timer; the same item with 0, or another frame
    // type with 2.5, is shown immediately.
    if (frame != kStartFrame || delay == 0.0f) {
        doShow();
        return;
    }
    Schedule::getInstance()->schedule(
        [this] {
            // The timer is removed before drawing, so this delayed show does not repeat.
            Schedule::getInstance()->unschedule(kDoShowTimer);
            doShow();
        },
        delay, kDoShowTimer);
}

bool ScreenShower::shouldShowApp(const AppScreenItem& item) const {
    // Works on a copy, so replacing the callback meanwhile does not disturb the answer being
    // computed.
    const ShouldShowCallback ask = getShouldShowAppCallback();
    return ask ? ask(item) : false;
}

}  // namespace nimbo
