#include "hall/UI_TestButtonDialog.h"

#include "engine/base/Create.h"
#include "toolkit/StartedScreen.h"

UI_TestButtonDialog* UI_TestButtonDialog::create() {
    return engine::createObject<UI_TestButtonDialog>();
}

bool UI_TestButtonDialog::init() {
    if (!VoDialog::init()) {
        return false;
    }
    startedscreen::addFrame(this, "Test", [this] { startedscreen::closeDialog(this); });
    return true;
}
