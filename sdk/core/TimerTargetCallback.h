#pragma once

#include <functional>
#include <string>

#include "sdk/core/Timer.h"

namespace nimbo {

// A named repeating timer that calls one function. Created only by `Schedule::schedule`.
class TimerTargetCallback : public Timer {
public:
    bool initWithCallback(Schedule* schedule, std::function<void()> callback, const std::string& name,
                          float interval);

    void trigger(float step) override;
    void cancel() override;

    const std::string& getName() const { return name_; }

private:
    friend class Schedule;

    std::function<void()> callback_;
    std::string name_;
};

}  // namespace nimbo
