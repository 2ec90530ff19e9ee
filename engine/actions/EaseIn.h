#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ease-in with rate r: e(t) = t^r (rate 3 is the cubic ease-in of the flights).
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    const char* kind() const override { return "EaseIn"; }

protected:
    double ease(double t) const override;
};

}  // namespace engine
