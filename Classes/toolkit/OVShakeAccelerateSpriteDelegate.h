#pragma once

class OVShakeAccelerateSprite;

// Told of a shake of the device.
class OVShakeAccelerateSpriteDelegate {
public:
    virtual ~OVShakeAccelerateSpriteDelegate() = default;
    virtual void onShake(OVShakeAccelerateSprite* sprite) = 0;
};
