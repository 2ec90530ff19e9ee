#include "sdk/core/Clock.h"

#include <ctime>
#include <mutex>

namespace nimbo {
namespace {

struct Sources {
    std::mutex mutex;
    Clock::LoopSource loop;
    Clock::DeviceSource device;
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
    Sources& s = sources();
    DeviceSource source;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        source = s.device;
    }
    if (source) {
        return source();
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

void Clock::setLoopSource(LoopSource source) {
    Sources& s = sources();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.loop = std::move(source);
}

void Clock::setDeviceSource(DeviceSource source) {
    Sources& s = sources();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.device = std::move(source);
}

}  // namespace nimbo
