#include "daily/UI_badgeTableViewScene.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

bool UI_badgeTableViewScene::init() {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
