#include "postgame/UI_UpdateReward.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_UpdateReward* UI_UpdateReward::create(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate) {
    UI_UpdateReward* made = engine::createObject<UI_UpdateReward>(target);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_UpdateReward::init(const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
