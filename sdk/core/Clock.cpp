#include "sdk/core/Clock.h"

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/core/ProcessState.h"

namespace nimbo {
namespace {

struct Sources {
    std::mutex mutex;
    // Read without the lock: the server time reads the loop clock on every use, from any thread. A
    // replaced source is kept, since a reader may still be calling it.
    std::atomic<const Clock::LoopSource*> loop{nullptr};
    std::vector<std::unique_ptr<const Clock::LoopSource>> loopSources;
    Clock::DeviceSource deviceMicros;
};

Sources& sources() {
    // Never destroyed: SDK threads may read the clocks while the process exits.
    static Sources* instance = new Sources();
    return *instance;
}

// A fresh process reads the system's clocks (the replaced loop sources stay kept).
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::Clock", ProcessState::Stage::Managers, [] {
        Clock::setLoopSource(nullptr);
        Clock::setDeviceMicrosSource(nullptr);
    });

}  // namespace

std::optional<std::int64_t> Clock::loopMicros() {
    if (const LoopSource* source = sources().loop.load(std::memory_order_acquire)) {
        return (*source)();
    }
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::int64_t Clock::deviceSeconds() {
    return deviceMicros() / 1000000;
}

std::int64_t Clock::deviceMicros() {
    Sources& s = sources();
    DeviceSource source;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        source = s.deviceMicros;
    }
    if (source) {
        return source();
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void Clock::setLoopSource(LoopSource source) {
    Sources& s = sources();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!source) {
        s.loop.store(nullptr, std::memory_order_release);
        return;
    }
    s.loopSources.push_back(std::make_unique<const LoopSource>(std::move(source)));
    s.loop.store(s.loopSources.back().get(), std::memory_order_release);
}

void Clock::setDeviceSource(DeviceSource source) {
    if (!source) {
        setDeviceMicrosSource(nullptr);
        return;
    }
    setDeviceMicrosSource([source = std::move(source)] { return source() * 1000000; });
}

void Clock::setDeviceMicrosSource(DeviceSource source) {
    Sources& s = sources();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.deviceMicros = std::move(source);
}

}  // namespace nimbo
