#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

// The tick that runs on every frame for the life of the process, whatever scene is shown: it counts
// the count-down box down and, once per accumulated second, drives the analytics upload schedule and
// the timed activities. The node belongs to no scene; its enter step is run by hand so that the
// engine's scheduler drives it all the same. Engine thread only.
class GlobalSchedule : public engine::Node {
public:
    static constexpr const char* kUpdateKey = "GlobalUpdate";

    // The node of the last Start, null before the first.
    static GlobalSchedule* m_pSchedule;

    // A new tick node with these parameters (interval 0: every frame), entered and ticking. An earlier
    // node is neither stopped nor freed: it goes on ticking.
    static void Start(float interval, uint32_t repeat, float delay);
    // Frees the node of the last Start, which ends its tick.
    static void Stop();
    // Pause or resume the ticks of the node of the last Start.
    static void Pause();
    static void Resume();

    // The same as Start, on a node the caller allocated.
    GlobalSchedule(float interval, uint32_t repeat, float delay);

    // One tick with the frame's elapsed seconds.
    void GlobalUpdate(float dt);

    // Entering schedules the tick again with the node's parameters.
    void onEnter() override;
    const char* kindName() const override { return "GlobalSchedule"; }

private:
    void scheduleTick();

    float interval_;
    uint32_t repeat_;
    float delay_;
    // Seconds gathered toward the next one-second step.
    float accumulated_ = 0.0f;
};
