/*
 * Moves a progress timer linearly: startWithTarget() records the starting percentage, and update()
 * blends from it to the clamped goal.
 */
#include "engine/widgets/ProgressTo.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createObject<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = std::clamp(percentage, 0.0f, 100.0f);
    return initWithDuration(duration);
}

// Passes on only the duration and the goal; the copy reads its own start when it is started.
ProgressTo* ProgressTo::clone() const {
    return create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    Log::check(timer != nullptr, "ProgressTo", "the target is not a progress timer");
    from_ = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
        // From 20 to 80, t = 0.5 gives 50; from t = 1 on, to_ is set exactly, free of rounding.
        timer->setPercentage(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
    }
}

}  // namespace engine
