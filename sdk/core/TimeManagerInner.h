#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sdk/core/Singleton.h"

namespace nimbo {

// The half of the time manager behind its hooks: the device time of the last pause and the two
// restart tables, guarded by the time manager's lock.
class TimeManagerInner : public Singleton<TimeManagerInner> {
public:
    void start();
    void sleep();
    void wake();

    void setCallback(const std::string& name, float interval, std::function<void()> fn);
    void setInterval(const std::string& name, float interval);

private:
    friend class Singleton<TimeManagerInner>;

    TimeManagerInner() = default;
    static std::recursive_mutex& lock();

    bool started_ = false;
    double lastSleep_ = 0.0;
    std::map<std::string, double> intervals_;
    std::map<std::string, std::function<void()>> callbacks_;
};

}  // namespace nimbo
