/*
 * Carries one acceleration sample through a dispatch; the event keeps its own copy, so the
 * reference it hands out lasts as long as the event itself.
 */
#pragma once

#include "engine/events/Event.h"

namespace engine {

struct Acceleration {
    double x = 0.0;  // in g
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class AccelerationEvent : public Event {
public:
    explicit AccelerationEvent(const Acceleration& acceleration)
        : Event(Type::Acceleration), acceleration_(acceleration) {}
    const Acceleration& getAcceleration() const { return acceleration_; }

private:
    Acceleration acceleration_;
};

}  // namespace engine
