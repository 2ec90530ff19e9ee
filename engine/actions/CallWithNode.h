#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class Node;

// Calls a function with the action's target once when reached.
class CallWithNode : public ActionInstant {
public:
    static CallWithNode* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);

    CallWithNode* clone() const override;
    void update(float t) override;
    const char* kind() const override { return "CallWithNode"; }

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
