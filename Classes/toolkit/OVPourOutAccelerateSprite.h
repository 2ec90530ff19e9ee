#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/AccelerationEvent.h"
#include "engine/math/Rect.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/OVPourOutAccelerateSpriteDelegate.h"
#include "toolkit/PourOutModeEnum.h"
#include "toolkit/PourOutOrientationEnum.h"

namespace engine {
class AccelerationListener;
class EventDispatcher;
class Touch;
class TouchListener;
}  // namespace engine

// A vessel the player tilts, or taps, until it pours out: each accelerometer reading turns it a step
// towards the angle the tilt asks for, within its limits; reaching the step above the minimum, or a
// tap, starts the pouring, after which it listens to nothing more.
class OVPourOutAccelerateSprite : public engine::Sprite {
public:
    OVPourOutAccelerateSprite() = default;
    ~OVPourOutAccelerateSprite() override;

    // Nothing when the picture cannot be loaded.
    static OVPourOutAccelerateSprite* spriteWithFileName(const std::string& name);
    // The defaults; also switches the device's accelerometer on at the frame interval.
    virtual bool initSprite();
    const char* kindName() const override { return "PourOutSprite"; }

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerOn_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void didAccelerate(const engine::Acceleration& acceleration);
    bool ccTouchBegan(engine::Touch* touch);
    void startSpritePourOutInTouchCallFunc();

    static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);
    engine::Rect getRect() const;

    // Only for orientation 0: the rotation becomes `start`, and the two limits are kept.
    void setPourOutAngleRange(float start, float minimum, float maximum);
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { orientation_ = orientation; }
    PourOutOrientationEnum getPourOutOrientationEnum() const { return orientation_; }
    void setDelegate(OVPourOutAccelerateSpriteDelegate* delegate) { delegate_ = delegate; }
    OVPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate_; }
    // Mode 1 switches touch and accelerometer off; mode 0 only sets the flags (touch off,
    // accelerometer on).
    void setSpritePourOutMode(PourOutModeEnum mode);
    PourOutModeEnum getSpritePourOutMode() const { return mode_; }
    float getTargetAngle() const { return targetAngle_; }

    // The hint arrow beside the vessel, swinging 0 to 40 degrees and back, a degree every 0.01 s.
    void startAccelerateTipAction();
    void stopAccelerateTipAction();
    void tipSpriteRemoveCallFunc(engine::Node* node);

private:
    void addTouchListener();
    void removeTouchListener();
    void addAccelerationListener();
    void removeAccelerationListener();
    void swingTip();
    void startPouring();

    OVPourOutAccelerateSpriteDelegate* delegate_ = nullptr;
    engine::WeakPtr<engine::Sprite> tipSprite_;  // on the parent while shown
    engine::RefPtr<engine::AccelerationListener> accelerationListener_;
    engine::EventDispatcher* eventDispatcher_ = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener_;
    bool touchEnabled_ = false;
    bool accelerometerOn_ = false;
    PourOutOrientationEnum orientation_ = PourOutOrientationLeft;
    PourOutModeEnum mode_ = PourOutModeFollowTilt;
    float minAngle_ = 0.0f;
    float maxAngle_ = 0.0f;
    float targetAngle_ = 0.0f;
    float step_ = 2.0f;       // degrees a reading
    float threshold_ = 3.0f;  // degrees the tilt must change to move the target
    int tipSwingLimit_ = 40;
    int tipSwingPosition_ = 0;
    bool tipSwingDown_ = false;
};
