#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "sdk/core/Singleton.h"

namespace nimbo {

// The SDK's client clock corrected by the ad server's time, and the named restart callbacks that
// run when the app comes back after an absence longer than their interval.
class TimeManager : public Singleton<TimeManager> {
public:
    // The first call hooks the SDK loop's pause and resume; later calls do nothing.
    void start();

    void setServerTime(double serverSeconds);
    bool isTimeAvailable() const;
    // The device clock in whole seconds plus the server offset.
    double getClientTime() const;
    double getClientUncorrectedTime() const;

    void setRestartCallback(const std::string& name, float interval, std::function<void()> fn);
    void setRestartTimeInterval(const std::string& name, float interval);

private:
    friend class Singleton<TimeManager>;
    friend class TimeManagerInner;

    TimeManager() = default;

    std::atomic<bool> timeAvailable_{false};
    std::atomic<double> serverOffset_{0.0};
    std::recursive_mutex lock_;
};

}  // namespace nimbo
