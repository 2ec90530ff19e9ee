#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/AccelerationEvent.h"
#include "engine/math/Rect.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/OVShakeAccelerateSpriteDelegate.h"

namespace engine {
class AccelerationListener;
class EventDispatcher;
class Touch;
}  // namespace engine

// A sprite that notices a shake: while its accelerometer is on, every frame in which the latest
// reading reaches 1.5 g on an axis is reported, so a strong reading is reported until the next one.
class OVShakeAccelerateSprite : public engine::Sprite {
public:
    OVShakeAccelerateSprite() = default;
    ~OVShakeAccelerateSprite() override;

    // Nothing when the picture cannot be loaded.
    static OVShakeAccelerateSprite* spriteWithFileName(const std::string& name);
    // The defaults; starts the per-frame check.
    virtual bool initSprite();
    const char* kindName() const override { return "ShakeSprite"; }

    void onExit() override;
    void update(float dt) override;

    // Does nothing: the sprite takes no touches.
    void setTouchEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerOn_; }
    void didAccelerate(const engine::Acceleration& acceleration);
    bool ccTouchBegan(engine::Touch* touch);

    static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);
    engine::Rect getRect() const;
    void setDelegate(OVShakeAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }
    OVShakeAccelerateSpriteDelegate* getDelegate() const { return delegate_; }

    // Two hint arrows beside the sprite, bobbing 0 to 30 points down and back, a point every 0.01 s.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();

private:
    void swingTips();
    void placeTips();
    void removeAccelerationListener();

    OVShakeAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::WeakPtr<engine::Sprite> tip1_;
    engine::Vec2 tip1Rest_;
    engine::WeakPtr<engine::Sprite> tip2_;
    engine::Vec2 tip2Rest_;
    engine::RefPtr<engine::AccelerationListener> accelerationListener_;
    engine::EventDispatcher* eventDispatcher_ = nullptr;
    bool touchEnabled_ = false;
    bool accelerometerOn_ = false;
    float x_ = 0.0f;  // g × 100
    float xThreshold_ = 150.0f;
    float y_ = 0.0f;
    float yThreshold_ = 150.0f;
    float z_ = 0.0f;
    float zThreshold_ = 150.0f;
    int tipSwingLimit_ = 30;
    int tipSwingPosition_ = 0;
    bool tipSwingDown_ = false;
};
