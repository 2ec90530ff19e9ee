#include "postgame/UI_VideoReward.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_VideoReward* UI_VideoReward::create(int kind, int amount, const engine::Vec2& target,
                                       UI_VideoRewardDelegate* delegate) {
    UI_VideoReward* made = engine::createObject<UI_VideoReward>(kind, amount, target);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_VideoReward::init(int, int, const engine::Vec2&) {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
