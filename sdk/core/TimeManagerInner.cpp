#include "sdk/core/TimeManagerInner.h"

#include <mutex>
#include <vector>

#include "sdk/core/Clock.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/TimeManager.h"

namespace nimbo {

std::recursive_mutex& TimeManagerInner::lock() {
    return TimeManager::getInstance()->lock_;
}

void TimeManagerInner::start() {
    {
        std::lock_guard<std::recursive_mutex> guard(lock());
        if (started_) {
            return;
        }
        started_ = true;
    }
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    device->setSleepCallback([] { TimeManagerInner::getInstance()->sleep(); });
    device->setWeakupCallback([] { TimeManagerInner::getInstance()->wake(); });
}

void TimeManagerInner::sleep() {
    const double now = static_cast<double>(Clock::deviceSeconds());
    std::lock_guard<std::recursive_mutex> guard(lock());
    lastSleep_ = now;
}

void TimeManagerInner::wake() {
    const double now = static_cast<double>(Clock::deviceSeconds());
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::recursive_mutex> guard(lock());
        if (lastSleep_ == 0.0) {
            return;
        }
        const double away = now - lastSleep_;
        // In ascending byte order of the names; a name without an interval counts as 0.
        for (const auto& [name, fn] : callbacks_) {
            auto interval = intervals_.find(name);
            if (away > (interval == intervals_.end() ? 0.0 : interval->second) && fn) {
                due.push_back(fn);
            }
        }
    }
    // Called unlocked: a restart function may register again or start requests.
    for (const auto& fn : due) {
        fn();
    }
}

void TimeManagerInner::setCallback(const std::string& name, float interval, std::function<void()> fn) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    callbacks_[name] = std::move(fn);
    intervals_[name] = interval;
}

void TimeManagerInner::setInterval(const std::string& name, float interval) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    intervals_[name] = interval;
}

}  // namespace nimbo
