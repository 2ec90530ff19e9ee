#pragma once

#include <functional>

namespace nimbo {

// The entry of the SDK loop that the Java side drives: its tick (one `Schedule::update` with the
// step measured on the loop clock) and its pause and resume, which call the sleep and wake hooks on
// the calling thread. One thread at a time drives the ticks; pause and resume may come from any.
class SdkLoop {
public:
    static void tick();
    static void pause();
    static void resume();

    // Filling a slot replaces what it held; an empty function empties it.
    static void setSleepHook(std::function<void()> hook);
    static void setWakeHook(std::function<void()> hook);

    // The step of the latest tick, in seconds.
    static float lastStep();
};

}  // namespace nimbo
