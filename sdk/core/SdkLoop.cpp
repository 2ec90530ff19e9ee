#include "sdk/core/SdkLoop.h"

#include <cstdint>
#include <mutex>
#include <optional>

#include "sdk/core/Clock.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::int64_t> previousMicros;
    bool resumed = false;
    float lastStep = 0.0f;
    std::function<void()> sleepHook;
    std::function<void()> wakeHook;
};

State& state() {
    static State* instance = new State();
    return *instance;
}

[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::SdkLoop", ProcessState::Stage::Registries, [] {
        State& s = state();
        std::function<void()> sleepHook;
        std::function<void()> wakeHook;
        std::lock_guard<std::mutex> lock(s.mutex);
        s.previousMicros.reset();
        s.resumed = false;
        s.lastStep = 0.0f;
        sleepHook.swap(s.sleepHook);
        wakeHook.swap(s.wakeHook);
    });

}  // namespace

void SdkLoop::tick() {
    // Read outside the lock: a test's clock source may itself touch the loop.
    const std::optional<std::int64_t> now = Clock::loopMicros();
    State& s = state();
    float dt = 0.0f;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (now) {
            if (s.resumed || !s.previousMicros) {
                s.resumed = false;
            } else {
                dt = static_cast<float>(*now - *s.previousMicros) / 1000000.0f;
                if (!(dt > 0.0f)) {
                    dt = 0.0f;
                }
            }
            s.previousMicros = now;
        }
        s.lastStep = dt;
    }
    Schedule::getInstance()->update(dt);
}

void SdkLoop::pause() {
    State& s = state();
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        hook = s.sleepHook;
    }
    if (hook) {
        hook();
    }
}

void SdkLoop::resume() {
    State& s = state();
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.resumed = true;
        hook = s.wakeHook;
    }
    if (hook) {
        hook();
    }
}

void SdkLoop::setSleepHook(std::function<void()> hook) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sleepHook = std::move(hook);
}

void SdkLoop::setWakeHook(std::function<void()> hook) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.wakeHook = std::move(hook);
}

float SdkLoop::lastStep() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastStep;
}

}  // namespace nimbo
