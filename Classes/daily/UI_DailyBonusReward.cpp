#include "daily/UI_DailyBonusReward.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_DailyBonusReward* UI_DailyBonusReward::create(int kind, int amount, int day,
                                                 const engine::Vec2& startPoint,
                                                 const engine::Vec2& secondPoint,
                                                 const engine::Vec2& flyTarget) {
    return engine::createObject<UI_DailyBonusReward>(kind, amount, day, startPoint, secondPoint, flyTarget);
}

bool UI_DailyBonusReward::init(int, int, int, const engine::Vec2&, const engine::Vec2&, const engine::Vec2&) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
