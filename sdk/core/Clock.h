#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace nimbo {

// The SDK's two clocks, each replaceable by a test or the desktop host:
// - the loop clock (monotonic, microseconds), from which the SDK loop measures its step and the server
//   time is carried forward; it is read without a lock or an allocation;
// - the device clock (wall clock since the epoch), which the time manager uses for absences and the
//   server-time offset, and which is also the game clock (nimbo::Sta::getTimeSinceEpoch).
class Clock {
public:
    // Microseconds of the monotonic clock, or nothing when it cannot be read.
    using LoopSource = std::function<std::optional<std::int64_t>()>;
    using DeviceSource = std::function<std::int64_t()>;

    static std::optional<std::int64_t> loopMicros();
    static std::int64_t deviceSeconds();
    static std::int64_t deviceMicros();

    // An empty source restores the real clock.
    static void setLoopSource(LoopSource source);
    // A source of whole seconds, or of microseconds.
    static void setDeviceSource(DeviceSource source);
    static void setDeviceMicrosSource(DeviceSource source);
};

}  // namespace nimbo
