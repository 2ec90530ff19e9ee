#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of the listeners. A listener is bound either to a node (scene-graph priority: it follows the
// draw order and is paused while its node is not running) or to a fixed non-zero priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom, Acceleration };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    uint64_t registration_ = 0;
};

}  // namespace engine
