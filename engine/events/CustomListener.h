/*
 * Joins an event name, fixed at creation, with a public callback that can be replaced later; while
 * the callback is empty, a dispatch passes the listener over without counting it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class CustomEvent;

// Receives the custom events of one name.
class CustomListener : public EventListener {
public:
    static CustomListener* create(const std::string& eventName, std::function<void(CustomEvent*)> callback);

    const std::string& getEventName() const { return eventName_; }
    std::function<void(CustomEvent*)> onEvent;

private:
    CustomListener() : EventListener(Type::Custom) {}
    std::string eventName_;
};

}  // namespace engine
