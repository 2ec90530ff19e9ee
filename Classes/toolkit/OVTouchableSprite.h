#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/OVTouchableSpriteDelegate.h"

namespace engine {
class Event;
class Touch;
class TouchListener;
}  // namespace engine

// A sprite the player can drag. It takes a touch that begins in its touch rectangle (at least
// 50 × 50 around it unless a custom one is set) while it and every ancestor are visible, follows the
// finger in its parent's space and tells its delegate of each step.
class OVTouchableSprite : public engine::Sprite {
public:
    OVTouchableSprite() = default;
    ~OVTouchableSprite() override;

    // Nothing when the picture cannot be loaded.
    static OVTouchableSprite* create(const std::string& name);
    virtual bool initSprite();
    const char* kindName() const override { return "TouchableSprite"; }

    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Switching off also forgets a touch in progress.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isTouched() const { return touched_; }
    void setRect(const engine::Rect& rect);
    engine::Rect getRect() const;
    // Only iPad and wide iPhone windows take the larger touch square; this build runs on Android.
    static bool shouldShowHighRetinaImages() { return false; }

    void setDelegate(OVTouchableSpriteDelegate* delegate) { delegate_ = delegate; }
    OVTouchableSpriteDelegate* getDelegate() const { return delegate_; }
    int getNeedUsedToolLevel() const { return needUsedToolLevel_; }
    void setNeedUsedToolLevel(int level) { needUsedToolLevel_ = level; }
    void setTouchableSpritePriority(int priority) { priority_ = priority; }
    int getTouchableSpritePriority() const { return priority_; }
    void setMoveDelelgateOnExit(bool move) { moveDelegateOnExit_ = move; }
    bool getMoveDelelgateOnExit() const { return moveDelegateOnExit_; }
    void registerWithTouchDispatcher() {}
    void unregisterWithTouchDispatcher() {}

private:
    OVTouchableSpriteDelegate* delegate_ = nullptr;
    int needUsedToolLevel_ = -1;
    engine::Vec2 lastTouchPoint_;  // in the parent's space
    int priority_ = 1;
    bool moveDelegateOnExit_ = true;
    engine::Rect customRect_;
    bool hasCustomRect_ = false;
    bool touched_ = false;
    bool touchEnabled_ = true;
    engine::RefPtr<engine::TouchListener> touchListener_;
};
