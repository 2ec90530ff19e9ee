/*
 * The timed re-enable is held under one scheduler key, which setDisableWithReset uses to set it
 * and cancelSchedule to drop it. The destructor cancels as well, because the scheduled lambda
 * holds a raw pointer to the button.
 */
#include "toolkit/ZTLockCtlButton.h"

#include "engine/base/Create.h"
#include "engine/widgets/NineSliceSprite.h"

ZTLockCtlButton::~ZTLockCtlButton() {
    cancelSchedule();
}

ZTLockCtlButton* ZTLockCtlButton::createLockItem(engine::NineSliceSprite* background) {
    return engine::createObjectBuiltBy<ZTLockCtlButton>([background](ZTLockCtlButton& button) {
        if (!button.init(background)) {
            return false;
        }
        button.initSprite();
        return true;
    });
}

ZTLockCtlButton* ZTLockCtlButton::initSprite() {
    canEnable = true;
    isActive = true;
    return this;
}

void ZTLockCtlButton::setDisableWithReset(bool reset, float delay) {
    setEnabled(false);
    // Without reset nothing is scheduled here, and a re-enable already pending from an earlier
    // call stays pending until cancelSchedule.
    if (reset) {
        scheduleOnce([this](float elapsed) { delaReset(elapsed); }, delay, kResetKey);
    }
}

void ZTLockCtlButton::delaReset(float) {
    setEnabled(true);
}

void ZTLockCtlButton::cancelSchedule() {
    unschedule(kResetKey);
}
