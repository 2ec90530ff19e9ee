#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/Singleton.h"

namespace nimbo {

// The trusted wall-clock time of the process, learned from the network and carried forward with the
// monotonic clock; never stored, so after a start it is unknown until a synchronisation succeeds.
// So far only what the game reads: the synchronisation itself is not built yet, so no time is ever
// held and `start` has nothing to begin. Readers may run on any thread.
class TimeServer : public Singleton<TimeServer> {
public:
    void start(bool /*noAutoSync*/) {}
    bool isValid() const { return valid_.load(); }
    // Seconds since the epoch; 0 while no synchronised time is held.
    int64_t now() const { return 0; }
    void onPause() {}
    void onResume() {}

private:
    friend class Singleton<TimeServer>;
    TimeServer() = default;

    std::atomic<bool> valid_{false};
};

}  // namespace nimbo
