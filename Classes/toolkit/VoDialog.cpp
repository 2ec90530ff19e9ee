/*
 * Entering runs the layer's own entry before the sound and the pop event, while leaving posts the
 * close event first, before Layer::onExit runs.
 */
#include "toolkit/VoDialog.h"

#include "engine/events/NotificationCenter.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

void VoDialog::onEnter() {
    Layer::onEnter();
    ZTUtilities::playEffect("sound/popDialog.mp3");
    if (sendEvent_) {
        engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_POP, this);
    }
}

void VoDialog::onExit() {
    if (sendEvent_) {
        engine::NotificationCenter::getInstance()->postNotification(EVENT_DIALOG_CLOSE, this);
    }
    Layer::onExit();
}
