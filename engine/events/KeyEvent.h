/*
 * Carries one key press or release to the listeners as a keyboard-typed Event, with both values
 * fixed at construction.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/events/KeyCode.h"

namespace engine {

class KeyEvent : public Event {
public:
    KeyEvent(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
