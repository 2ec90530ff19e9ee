#pragma once

#include "engine/widgets/ControlButton.h"

namespace engine {
class NineSliceSprite;
}

// A control button that a paid or rewarded action disables after a tap and, when asked, enables again
// after a delay, so that a double tap cannot start the action twice. One re-enable is pending at most:
// a new call re-times it, and cancelling or destroying the button drops it.
class ZTLockCtlButton : public engine::ControlButton {
public:
    static constexpr const char* kResetKey = "delaReset";

    ~ZTLockCtlButton() override;

    // Nothing when the control button cannot be made over the background.
    static ZTLockCtlButton* createLockItem(engine::NineSliceSprite* background);
    // Sets both flags; returns the button.
    virtual ZTLockCtlButton* initSprite();
    const char* kindName() const override { return "ZTLockCtlButton"; }

    // Disables the button; with reset set, enables it again after delay seconds.
    void setDisableWithReset(bool reset, float delay);
    void delaReset(float elapsed);
    void cancelSchedule();

    // Read and written by the containers and handlers that use such buttons: whether a container that
    // switches its buttons on may switch this one on, and whether the tap handler should act.
    bool canEnable = false;
    bool isActive = false;
};
