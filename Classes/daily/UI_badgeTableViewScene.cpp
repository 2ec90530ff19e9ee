#include "daily/UI_badgeTableViewScene.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "toolkit/StartedScreen.h"

bool UI_badgeTableViewScene::init() {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    startedscreen::addFrame(this, "badge_chenlie", [this] { startedscreen::closeDialog(this); });
    return true;
}
