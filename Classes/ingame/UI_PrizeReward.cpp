#include "ingame/UI_PrizeReward.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_PrizeReward* UI_PrizeReward::create(int type, int value, const engine::Vec2& target,
                                       UI_PrizeRewardDelegate* delegate) {
    UI_PrizeReward* made = engine::createObject<UI_PrizeReward>(type, value, target);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_PrizeReward::init(int, int, const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
