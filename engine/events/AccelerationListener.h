/*
 * Pairs the Acceleration type tag, by which the dispatcher picks its cast, with a replaceable
 * callback; the private constructor leaves create() as the way in.
 */
#pragma once

#include <functional>

#include "engine/events/AccelerationEvent.h"
#include "engine/events/EventListener.h"

namespace engine {

class AccelerationListener : public EventListener {
public:
    static AccelerationListener* create(std::function<void(const Acceleration&, Event*)> callback);

    std::function<void(const Acceleration&, Event*)> onAcceleration;

private:
    AccelerationListener() : EventListener(Type::Acceleration) {}
};

}  // namespace engine
