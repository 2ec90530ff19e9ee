/*
 * Flips y against the window height for top-left view coordinates: at height 640, y 100 becomes
 * 540.
 */
#include "engine/events/Touch.h"

#include "engine/scene/Director.h"

namespace engine {

Vec2 Touch::getLocationInView() const {
    return Vec2(location_.x, Director::getInstance()->getWinSize().height - location_.y);
}

Vec2 Touch::getStartLocationInView() const {
    return Vec2(start_.x, Director::getInstance()->getWinSize().height - start_.y);
}

}  // namespace engine
