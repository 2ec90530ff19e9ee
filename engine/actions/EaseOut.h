#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ease-out with rate r: e(t) = t^(1/r); rate 1 is linear.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    const char* kind() const override { return "EaseOut"; }

protected:
    double ease(double t) const override;
};

}  // namespace engine
