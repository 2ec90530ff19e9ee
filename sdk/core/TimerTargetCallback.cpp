/*
 * Each tick copies the stored function under the timer lock, then hands it to the schedule's
 * main-thread queue if a main function is set, or calls it at once on the ticking thread.
 */
#include "sdk/core/TimerTargetCallback.h"

#include <mutex>

#include "sdk/core/Schedule.h"

namespace nimbo {

bool TimerTargetCallback::initWithCallback(Schedule* schedule, std::function<void()> callback,
                                           const std::string& name, float interval) {
    std::lock_guard<std::recursive_mutex> lock(Schedule::timerLock());
    schedule_ = schedule;
    callback_ = std::move(callback);
    name_ = name;
    interval_ = interval;
    elapsed_ = -1.0;
    return true;
}

void TimerTargetCallback::trigger(float /*step*/) {
    // The call runs on a copy after the lock is released, so a slow callback does not block other
    // threads.
    std::function<void()> callback;
    {
        std::lock_guard<std::recursive_mutex> lock(Schedule::timerLock());
        if (cancelled_) {
            return;
        }
        callback = callback_;
    }
    if (!callback) {
        return;
    }
    if (schedule_->getMainFunction()) {
        schedule_->performFunctionInMainThread(std::move(callback));
    } else {
        callback();
    }
}

void TimerTargetCallback::cancel() {
    schedule_->unscheduleTimer(this);
}

}  // namespace nimbo
