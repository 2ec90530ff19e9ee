#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace nimbo {

class Timer;
class TimerTargetCallback;

// The SDK loop's scheduler: named repeating timers and work handed over from any thread. One tick
// (`update`) advances the timers, then runs the work posted before it began. Every operation but
// `update` may be called from any thread; `update` runs on the thread that drives the SDK loop.
class Schedule {
public:
    using Function = std::function<void()>;
    using MainFunction = std::function<void(const Function&)>;

    static Schedule* getInstance();

    virtual ~Schedule() = default;
    virtual MainFunction getMainFunction();
    virtual void setMainFunction(MainFunction mainFunction);

    // A timer of the same name takes the new function and interval and keeps its elapsed time;
    // otherwise a new timer is appended, which the next tick only starts.
    void schedule(Function fn, float interval, const std::string& name);
    void unschedule(const std::string& name);
    void performFunctionInMainThread(Function fn);
    void update(float dt);

private:
    friend class TimerTargetCallback;

    Schedule() = default;
    static std::recursive_mutex& timerLock();
    void unscheduleTimer(const Timer* timer);
    void advance(Timer& timer, float dt);
};

}  // namespace nimbo
