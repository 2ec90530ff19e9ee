#pragma once

#include <string>

#include "engine/events/Event.h"

namespace engine {

// A named event with a raw pointer to data that lives only during the dispatch.
class CustomEvent : public Event {
public:
    CustomEvent(std::string name, void* userData)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData) {}
    const std::string& getEventName() const { return name_; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_;
};

}  // namespace engine
