#include "app/PrizeWheelRules.h"

#include <cmath>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/ZTUtils.h"

namespace prizewheel {

int drawIndex(bool guide) {
    if (guide) {
        return kGuideIndex;
    }
    std::vector<int> weights;
    weights.reserve(kSectors.size());
    for (const Sector& sector : kSectors) {
        weights.push_back(sector.weight);
    }
    return ZTUtils::randomIndex(weights);
}

int hintsOf(int index) {
    if (index < 0 || index >= kSectorCount || kSectors[index].type != kHints) {
        return 0;
    }
    return kSectors[index].value;
}

float targetAngle(int index) {
    return 330.0f - 60.0f * static_cast<float>(index);
}

StopPlan planStop(float rotation, int index) {
    StopPlan plan{};
    plan.start = rotation - 360.0f * std::floor(std::floor(rotation) / 360.0f);
    plan.target = targetAngle(index);
    plan.travel = plan.target - plan.start;
    // The target lies in [30, 330] and the start in [0, 360): one turn added is not always enough
    // for half a turn of travel (350° to sector 5 would travel 40°), two always are.
    while (plan.travel < 180.0f) {
        plan.target += 360.0f;
        plan.travel += 360.0f;
    }
    plan.deceleration = -(kStopSpeed * kStopSpeed) / (2.0f * plan.travel);
    plan.duration = kStopSpeed / std::fabs(plan.deceleration);
    return plan;
}

void recordVideo(GameDataService& player) {
    player.resetBounsVideoType();
    player.resetBounsVideoFailTimes();
    player.setDailyGoalsPlayVideoTimes(player.getDailyGoalsPlayVideoTimes() + 1);
}

void recordOpening(GameDataService& player) {
    player.setBonusOpenTime();
    player.setTodayBonusOpenNO(player.getTodayBonusOpenNO() + 1);
}

void recordClaim(GameDataService& player, int gotBefore) {
    recordOpening(player);
    player.setBonusGotTime();
    player.setTodayBonusGotNO(gotBefore + 1);
}

void payPrize(GameDataService& player, GameToolsMgr& tools, int type, int value, bool ofVideo) {
    if (type != kPropCoins) {
        tools.SaveLocalRewardProp(BrProp{type, value}, false, true);
        if (type == kPropHints) {
            player.setGamePropTipsNum(player.getGamePropTipsNum() + value);
        }
        return;
    }
    // The money flow tells a prize of a rewarded video from another.
    player.setCurrentCoins(player.getCurrentCoins() + value, true, ofVideo ? 1 : 99, ofVideo ? 2 : 99);
}

}  // namespace prizewheel
