#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Sequence.h"

// A queued board animation: its actions in sequence, then the queue's closing step. The closing step
// runs once when the sequence ends or is stopped, also when the node removes itself as its last
// action (which stops what is left of the sequence), so the input lock is always given back.
class QueuedAnimation : public engine::Sequence {
public:
    static QueuedAnimation* create(const std::vector<engine::FiniteTimeAction*>& actions,
                                   std::function<void()> onEnd);
    void stop() override;
    const char* kind() const override { return "QueuedAnimation"; }

private:
    std::function<void()> onEnd_;
};
