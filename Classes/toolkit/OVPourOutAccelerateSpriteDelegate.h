#pragma once

class OVPourOutAccelerateSprite;

// Told how the pour-out vessel turns and when it begins to pour.
class OVPourOutAccelerateSpriteDelegate {
public:
    virtual ~OVPourOutAccelerateSpriteDelegate() = default;
    // The vessel's rotation after each reading of the accelerometer.
    virtual void onPourOutRotation(float rotation) = 0;
    virtual void onPourOutStart(OVPourOutAccelerateSprite* sprite) = 0;
};
