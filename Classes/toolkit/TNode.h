#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A node that hands its touches to callbacks. It claims every touch that begins (in the scene-graph
// order of its node) without swallowing it. No screen makes one.
class TNode : public engine::Node {
public:
    using TouchCallback = std::function<void(TNode* node, engine::Touch* touch, engine::Event* event)>;

    static TNode* create();
    bool init() override;
    const char* kindName() const override { return "TNode"; }

    void setTouchBeganCallback(TouchCallback callback) { began_ = std::move(callback); }
    void setTouchEndedCallback(TouchCallback callback) { ended_ = std::move(callback); }

private:
    TouchCallback began_;
    TouchCallback ended_;
};
