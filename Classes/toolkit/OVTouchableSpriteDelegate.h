#pragma once

namespace engine {
class Touch;
}  // namespace engine

class OVTouchableSprite;

// Told of each touch of a draggable sprite: the plain form first, then the one with the touch.
class OVTouchableSpriteDelegate {
public:
    virtual ~OVTouchableSpriteDelegate() = default;
    virtual void onSpriteTouchBegan(OVTouchableSprite* sprite) = 0;
    virtual void onSpriteTouchMoved(OVTouchableSprite* sprite) = 0;
    virtual void onSpriteTouchEnded(OVTouchableSprite* sprite) = 0;
    virtual void onSpriteTouchBegan(OVTouchableSprite* sprite, engine::Touch* touch) = 0;
    virtual void onSpriteTouchMoved(OVTouchableSprite* sprite, engine::Touch* touch) = 0;
    virtual void onSpriteTouchEnded(OVTouchableSprite* sprite, engine::Touch* touch) = 0;
};
