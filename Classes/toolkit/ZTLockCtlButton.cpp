#include "toolkit/ZTLockCtlButton.h"

#include <new>

#include "engine/widgets/NineSliceSprite.h"

ZTLockCtlButton::~ZTLockCtlButton() {
    cancelSchedule();
}

ZTLockCtlButton* ZTLockCtlButton::createLockItem(engine::NineSliceSprite* background) {
    auto* button = new (std::nothrow) ZTLockCtlButton();
    if (button && button->init(background)) {
        button->initSprite();
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ZTLockCtlButton* ZTLockCtlButton::initSprite() {
    canEnable = true;
    isActive = true;
    return this;
}

void ZTLockCtlButton::setDisableWithReset(bool reset, float delay) {
    setEnabled(false);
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
