#include "activities/UI_MatchDialog.h"

#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "toolkit/StartedScreen.h"
#include "toolkit/UIConstants.h"

UI_MatchDialog* UI_MatchDialog::create() {
    return engine::createObject<UI_MatchDialog>();
}

bool UI_MatchDialog::init() {
    if (!VoDialog::init()) {
        return false;
    }
    startedscreen::addFrame(this, "rank_title", [this] {
        startedscreen::closeDialog(this);
        engine::NotificationCenter::getInstance()->postNotification(EVENT_MATCHCLOSE);
    });
    return true;
}
