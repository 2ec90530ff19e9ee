#include "sdk/core/Schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <vector>

#include "sdk/core/Console.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/TimerTargetCallback.h"

namespace nimbo {
namespace {

struct State {
    std::recursive_mutex timerLock;
    // The timers in order of creation, and an index of the same timers by name. A removed timer
    // leaves an empty slot; the slots are closed up once they are half the list.
    std::vector<std::shared_ptr<TimerTargetCallback>> timers;
    size_t emptySlots = 0;
    std::unordered_map<std::string, size_t> byName;
    std::recursive_mutex workLock;
    std::vector<Schedule::Function> posted;
    Schedule::MainFunction mainFunction;
};

State& state() {
    // Never destroyed: request threads and the worker post here while the process exits.
    static State* instance = new State();
    return *instance;
}

// The timers and the posted work a fresh process has: none. Named timers still there when the
// managers have gone were left by a test case.
[[maybe_unused]] const bool kRegistered = ProcessState::add(
    "nimbo::Schedule", ProcessState::Stage::Registries,
    [] {
        State& s = state();
        std::vector<std::shared_ptr<TimerTargetCallback>> timers;
        std::vector<Schedule::Function> posted;
        {
            std::lock_guard<std::recursive_mutex> timerLock(s.timerLock);
            std::lock_guard<std::recursive_mutex> workLock(s.workLock);
            timers.swap(s.timers);
            s.emptySlots = 0;
            s.byName.clear();
            posted.swap(s.posted);
            s.mainFunction = nullptr;
        }
    },
    [](std::vector<std::string>& lines) {
        State& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.timerLock);
        for (const auto& timer : s.timers) {
            if (timer) {
                lines.push_back("timer \"" + timer->getName() + "\"");
            }
        }
    });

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

// Longer than any step the loop makes while it runs: a day.
constexpr double kLongestStep = 86400.0;
// The shortest interval the count knows: one tick of a loop at 60 ticks a second. A shorter positive
// interval counts as that long, so a tick fires a timer at most kLongestStep / kShortestInterval times
// however small its interval (1e-30 s would otherwise fire for ever).
constexpr double kShortestInterval = 1.0 / 60.0;
constexpr double kMostFirings = kLongestStep / kShortestInterval;

// How many whole thresholds the elapsed time holds, as repeated subtraction would count them; the
// quotient is range-checked before it becomes an integer.
uint64_t wholeThresholds(double elapsed, double threshold) {
    const double quotient = elapsed / threshold;
    if (!(quotient >= 0.0)) {
        return 0;
    }
    if (quotient > kMostFirings) {
        return static_cast<uint64_t>(kMostFirings);
    }
    uint64_t due = static_cast<uint64_t>(quotient);
    while (due > 0 && static_cast<double>(due) * threshold > elapsed) {
        --due;
    }
    while (static_cast<double>(due + 1) * threshold <= elapsed) {
        ++due;
    }
    return due;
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
    auto found = s.byName.find(name);
    if (found != s.byName.end()) {
        TimerTargetCallback& timer = *s.timers[found->second];
        timer.interval_ = interval;
        timer.callback_ = std::move(fn);
        return;
    }
    auto timer = std::make_shared<TimerTargetCallback>();
    timer->initWithCallback(this, std::move(fn), name, interval);
    s.byName.emplace(name, s.timers.size());
    s.timers.push_back(std::move(timer));
}

void Schedule::unschedule(const std::string& name) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerLock);
    auto found = s.byName.find(name);
    if (found != s.byName.end()) {
        unscheduleTimer(s.timers[found->second].get());
    }
}

void Schedule::unscheduleTimer(const Timer* timer) {
    State& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.timerLock);
    const_cast<Timer*>(timer)->cancelled_ = true;
    // Only the listed timer of that name: a removed timer's name may belong to a newer one by now.
    auto found = s.byName.find(static_cast<const TimerTargetCallback*>(timer)->name_);
    if (found == s.byName.end() || s.timers[found->second].get() != timer) {
        return;
    }
    // The list may hold the last reference; the timer goes once it has left the index too.
    std::shared_ptr<TimerTargetCallback> leaving = std::move(s.timers[found->second]);
    s.byName.erase(found);
    if (++s.emptySlots * 2 > s.timers.size()) {
        s.timers.erase(std::remove(s.timers.begin(), s.timers.end(), nullptr), s.timers.end());
        s.emptySlots = 0;
        for (size_t i = 0; i < s.timers.size(); ++i) {
            s.byName[s.timers[i]->name_] = i;
        }
    }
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
    if (timer.elapsed_ == -1.0) {
        timer.elapsed_ = 0.0;
        return;
    }
    timer.elapsed_ += dt;
    // Fixed before the first firing, so a function that changes its own interval takes effect from
    // the next tick.
    const double threshold = timer.interval_ > 0.0f
                                 ? std::max(static_cast<double>(timer.interval_), kShortestInterval)
                                 : timer.elapsed_;
    if (!(timer.elapsed_ >= threshold)) {
        return;
    }
    // The firings due are counted, never found by subtracting until nothing is left. More time than
    // any step of the running loop brings (a clock that jumped by years) fires a due timer once and
    // carries nothing over.
    const bool jump = timer.elapsed_ > kLongestStep;
    const uint64_t due = jump || threshold <= 0.0 ? 1 : wholeThresholds(timer.elapsed_, threshold);
    std::recursive_mutex& lock = timerLock();
    for (uint64_t fired = 0; fired < due; ++fired) {
        lock.unlock();
        runGuarded([&timer, threshold] { timer.trigger(static_cast<float>(threshold)); }, "a timer");
        lock.lock();
        if (timer.cancelled_) {
            return;
        }
    }
    timer.elapsed_ = jump ? 0.0 : std::max(timer.elapsed_ - static_cast<double>(due) * threshold, 0.0);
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
        snapshot.reserve(s.timers.size() - s.emptySlots);
        for (const auto& timer : s.timers) {
            if (timer) {
                snapshot.push_back(timer);
            }
        }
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
