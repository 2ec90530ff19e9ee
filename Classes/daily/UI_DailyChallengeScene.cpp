#include "daily/UI_DailyChallengeScene.h"

#include "app/GameConstants.h"

bool UI_DailyChallengeScene::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
