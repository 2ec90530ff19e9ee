#include "activities/UI_ActivityEndDialog.h"

#include "activity/ActivityManager.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "toolkit/StartedScreen.h"
#include "toolkit/UIConstants.h"

namespace {
constexpr const char* kDialogClosed = "EVENT_ACTIVITY_DIALOG_CLOSE";
}  // namespace

UI_ActivityEndDialog* UI_ActivityEndDialog::create(int match) {
    return engine::createObject<UI_ActivityEndDialog>(match);
}

bool UI_ActivityEndDialog::init(int match) {
    if (!VoDialog::init()) {
        return false;
    }
    match_ = match != 0;
    // Its opening acknowledges the ended activity: a match's rewards are written, the next is chosen.
    ActivityManager::instance()->endActivity();
    startedscreen::addFrame(this, "activity_title3", [this] {
        startedscreen::closeDialog(this);
        engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
        centre->postNotification(EVENT_ACTIVITY_TIPSCAHNGE);
        centre->postNotification(kDialogClosed);
    });
    return true;
}
