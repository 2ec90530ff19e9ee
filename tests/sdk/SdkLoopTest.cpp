#include "sdk/core/SdkLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "sdk/core/Clock.h"
#include "sdk/core/Schedule.h"

namespace {

using nimbo::Clock;
using nimbo::SdkLoop;

// One step of the tick entry: what the loop clock reads (nothing: unreadable), whether the app came
// back just before, and the step the tick must measure.
struct Step {
    std::optional<std::int64_t> loopMicros;
    bool resumedBefore;
    float expectedDt;
};

TEST(SdkLoop, MeasuresTheStepOnTheLoopClock) {
    const std::vector<Step> steps = {
        {1'000'000, false, 0.0f},     // the first tick of the process
        {1'250'000, false, 0.25f},    //
        {1'000'000, false, 0.0f},     // the clock went back: 0, and the next step measures from here
        {1'500'000, false, 0.5f},     //
        {std::nullopt, false, 0.0f},  // unreadable: 0, the previous reading is kept
        {2'000'000, false, 0.5f},     //
        {9'000'000, true, 0.0f},      // the first tick after a resume
        {9'100'000, false, 0.1f},
    };
    std::optional<std::int64_t> now;
    Clock::setLoopSource([&now] { return now; });
    // A wall clock set a day ahead moves nothing: the loop measures only its own clock.
    Clock::setDeviceSource([] { return std::int64_t{86400} * 365 * 30; });
    for (size_t i = 0; i < steps.size(); ++i) {
        now = steps[i].loopMicros;
        if (steps[i].resumedBefore) {
            SdkLoop::resume();
        }
        SdkLoop::tick();
        EXPECT_FLOAT_EQ(SdkLoop::lastStep(), steps[i].expectedDt) << "step " << i;
    }
}

TEST(SdkLoop, TheTickAdvancesTheTimersByItsStep) {
    std::int64_t now = 0;
    Clock::setLoopSource([&now]() -> std::optional<std::int64_t> { return now; });
    int fired = 0;
    nimbo::Schedule::getInstance()->schedule([&fired] { ++fired; }, 6.0f, "retry");
    SdkLoop::tick();  // first tick of the process: starts the timer
    now += 5'000'000;
    SdkLoop::tick();
    EXPECT_EQ(fired, 0);
    now += 1'000'000;
    SdkLoop::tick();
    EXPECT_EQ(fired, 1);
    // Time away between a pause and a resume is not counted.
    SdkLoop::pause();
    now += 3600'000'000;
    SdkLoop::resume();
    SdkLoop::tick();
    EXPECT_EQ(fired, 1);
    // A loop clock that jumps five years fires the timer once, at once.
    now += std::int64_t{5} * 365 * 86400 * 1'000'000;
    SdkLoop::tick();
    EXPECT_EQ(fired, 2);
    now += 6'000'000;
    SdkLoop::tick();
    EXPECT_EQ(fired, 3);
}

TEST(SdkLoop, PauseAndResumeCallTheirHooksOnTheCallingThread) {
    std::vector<std::string> calls;
    std::thread::id hookThread;
    SdkLoop::pause();  // empty slots: nothing happens
    SdkLoop::resume();
    SdkLoop::setSleepHook([&] {
        calls.push_back("sleep");
        hookThread = std::this_thread::get_id();
    });
    SdkLoop::setWakeHook([&] { calls.push_back("wake"); });
    std::thread java([] {
        SdkLoop::pause();
        SdkLoop::resume();
    });
    const std::thread::id javaThread = java.get_id();
    java.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"sleep", "wake"}));
    EXPECT_EQ(hookThread, javaThread);
    SdkLoop::setWakeHook([&] { calls.push_back("replaced"); });
    SdkLoop::resume();
    EXPECT_EQ(calls.back(), "replaced");
}

}  // namespace
