#include "daily/UI_DailyChallengeScene.h"

#include "app/GameConstants.h"
#include "toolkit/StartedScreen.h"

bool UI_DailyChallengeScene::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    startedscreen::addFrame(this, "daily_challenge", [this] { startedscreen::closeDialog(this); });
    return true;
}
