/*
 * Reuses ScaleTo's interpolation by setting its end scale, at each start, to the start scale times
 * the factors.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return createObject<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
    factorX_ = scaleX;
    factorY_ = scaleY;
    // These end values are provisional; startWithTarget overwrites them.
    return ScaleTo::init(duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
    // Zero has no reciprocal, so there is no reverse; a factor of 4 reverses to 0.25.
    if (factorX_ == 0.0f || factorY_ == 0.0f) {
        Action::reverse();
        return nullptr;
    }
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale the base call has just read.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
