#pragma once

#include "engine/events/KeyCode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
}  // namespace engine

// A layer that answers the back key: the Java side shows its exit confirmation. Other keys do nothing.
class ZTKeyPadScence : public engine::Layer {
public:
    ZTKeyPadScence() = default;

    static ZTKeyPadScence* create();
    // Enables the back key.
    bool init() override;
    const char* kindName() const override { return "ZTKeyPadScence"; }

    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
};
