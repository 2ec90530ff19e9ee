/*
 * Tells touch listeners which phase of a touch is being dispatched; the phase is fixed at
 * construction.
 */
#pragma once

#include "engine/events/Event.h"

namespace engine {

class TouchEvent : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    explicit TouchEvent(Phase phase) : Event(Type::Touch), phase_(phase) {}
    Phase getPhase() const { return phase_; }

private:
    Phase phase_;
};

}  // namespace engine
