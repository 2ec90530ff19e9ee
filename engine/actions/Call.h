/*
 * The callable is held by value and copied into each clone; ActionInstant's latch runs update once
 * per start, and an empty callable does nothing.
 */
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once when reached.
class Call : public ActionInstant {
public:
    static Call* create(std::function<void()> function);
    bool init(std::function<void()> function);

    Call* clone() const override;
    void update(float t) override;
    const char* kind() const override { return "Call"; }

private:
    std::function<void()> function_;
};

}  // namespace engine
