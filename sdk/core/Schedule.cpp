#include "sdk/core/Schedule.h"

#include <cmath>
#include <exception>
#include <vector>

#include "sdk/core/Console.h"
#include "sdk/core/TimerTargetCallback.h"

namespace nimbo {
namespace {

struct State {
    std::recursive_mutex timerLock;
    std::vector<std::shared_ptr<TimerTargetCallback>> timers;
    std::recursive_mutex workLock;
    std::vector<Schedule::Function> posted;
    Schedule::MainFunction mainFunction;
};

State& state() {
    // Never destroyed: request threads and the worker post here while the process exits.
    static State* instance = new State();
    return *instance;
}

// No error may leave a tick: it would skip the rest of the tick's work and, from the Java side's
// tick, cross into Java.
void runGuarded(const Schedule::Function& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Console::log("Schedule: %s raised: %s", what, e.what());
    } catch (...) {
        Console::log("Schedule: %s raised", what);
    }
}

}  // namespace

Schedule* Schedule::getInstance() {
    static Schedule* instance = new Schedule();
    return instance;
}

std::recursive_mutex& Schedule::timerLock() {
    return state().timerLock;
}

Schedule::MainFunction Schedule::getMainFunction() {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.workLock);
    return s.mainFunction;
}

void Schedule::setMainFunction(MainFunction mainFunction) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.workLock);
    s.mainFunction = std::move(mainFunction);
}

void Schedule::schedule(Function fn, float interval, const std::string& name) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerLock);
    for (auto& timer : s.timers) {
        if (timer->name_ == name) {
            timer->interval_ = interval;
            timer->callback_ = std::move(fn);
            return;
        }
    }
    auto timer = std::make_shared<TimerTargetCallback>();
    timer->initWithCallback(this, std::move(fn), name, interval);
    s.timers.push_back(std::move(timer));
}

void Schedule::unschedule(const std::string& name) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerLock);
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        if ((*it)->name_ == name) {
            (*it)->cancelled_ = true;
            s.timers.erase(it);
            return;
        }
    }
}

void Schedule::unscheduleTimer(const Timer* timer) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerLock);
    for (auto it = s.timers.begin(); it != s.timers.end(); ++it) {
        if (it->get() == timer) {
            s.timers.erase(it);
            break;
        }
    }
    const_cast<Timer*>(timer)->cancelled_ = true;
}

void Schedule::performFunctionInMainThread(Function fn) {
    if (!fn) {
        return;
    }
    State& s = state();
    MainFunction mainFunction;
    {
        std::lock_guard<std::recursive_mutex> lock(s.workLock);
        if (!s.mainFunction) {
            s.posted.push_back(std::move(fn));
            return;
        }
        mainFunction = s.mainFunction;
    }
    mainFunction(fn);
}

// Called with the timer lock held; releases it only while the timer's function runs.
void Schedule::advance(Timer& timer, float dt) {
    if (timer.cancelled_) {
        return;
    }
    if (timer.elapsed_ == -1.0f) {
        timer.elapsed_ = 0.0f;
        return;
    }
    timer.elapsed_ += dt;
    // Fixed before the first firing, so a function that changes its own interval takes effect from
    // the next tick.
    const float threshold = timer.interval_ > 0.0f ? timer.interval_ : timer.elapsed_;
    std::recursive_mutex& lock = timerLock();
    while (timer.elapsed_ >= threshold) {
        lock.unlock();
        runGuarded([&timer, threshold] { timer.trigger(threshold); }, "a timer");
        lock.lock();
        if (timer.cancelled_) {
            return;
        }
        timer.elapsed_ -= threshold;
        if (!(timer.elapsed_ > 0.0f)) {
            return;
        }
    }
}

void Schedule::update(float dt) {
    // A step that is not a finite, positive number advances nothing (an infinite one would fire a
    // timer for ever).
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        dt = 0.0f;
    }
    State& s = state();
    // The snapshot outlives the lock, so a timer removed during the tick is destroyed unlocked.
    std::vector<std::shared_ptr<TimerTargetCallback>> snapshot;
    {
        std::unique_lock<std::recursive_mutex> lock(s.timerLock);
        snapshot = s.timers;
        for (const auto& timer : snapshot) {
            advance(*timer, dt);
        }
    }
    std::vector<Function> work;
    {
        std::lock_guard<std::recursive_mutex> lock(s.workLock);
        work.swap(s.posted);
    }
    for (const auto& fn : work) {
        runGuarded(fn, "posted work");
    }
}

}  // namespace nimbo
