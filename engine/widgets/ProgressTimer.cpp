/*
 * Wraps a sprite as a progress display and keeps its look in step with the node. Opacity and
 * colour set on the node are passed on to the sprite, while the percentage is only stored.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/widgets/Sprite.h"

namespace engine {

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ProgressTimer::~ProgressTimer() = default;

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createObject<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite || !Node::init()) {
        return false;
    }
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite || sprite == sprite_) {
        return;
    }
    sprite_ = sprite;
    // A new sprite takes over the node's current opacity and colour, and the node takes the
    // sprite's size at this moment.
    sprite_->setOpacity(getOpacity());
    sprite_->setColor(getColor());
    setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN is tested first because clamp would let it through; 150 becomes 100.
    percentage_ = std::isnan(percentage) ? 0.0f : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    // No sprite exists before init; the node keeps the value and setSprite applies it later.
    if (sprite_) {
        sprite_->setOpacity(opacity);
    }
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) {
        sprite_->setColor(color);
    }
}

}  // namespace engine
