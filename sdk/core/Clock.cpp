#include "sdk/core/Clock.h"

#include <ctime>
#include <mutex>

namespace nimbo {
namespace {

struct Sources {
    std::mutex mutex;
    Clock::LoopSource loop;
    Clock::DeviceSource deviceMicros;
};

Sources& sources() {
    // Never destroyed: SDK threads may read the clocks while the process exits.
    static Sources* instance = new Sources();
    return *instance;
}

}  // namespace

std::optional<std::int64_t> Clock::loopMicros() {
    Sources& s = sources();
    LoopSource source;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        source = s.loop;
    }
    if (source) {
        return source();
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
    s.loop = std::move(source);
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
