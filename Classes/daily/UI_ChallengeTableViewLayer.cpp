#include "daily/UI_ChallengeTableViewLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

bool UI_ChallengeTableViewLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
