#include "postgame/UI_EndShowReward.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_EndShowReward* UI_EndShowReward::create() {
    return engine::createObject<UI_EndShowReward>();
}

bool UI_EndShowReward::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
