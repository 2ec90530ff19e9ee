/*
 * Covers a sign-in from decision to record: dayDue works out the day, rewardOfDay looks up its
 * reward, and claim credits it and stores the day and time that a later dayDue needs. claim does
 * not consult dayDue, so the caller must do that first; each call credits the reward again.
 */
#include "app/DailyBonusRules.h"

#include <cmath>
#include <cstdint>

#include "analytics/TAData.h"
#include "app/BrProp.h"
#include "app/Calendar.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/SafeNumbers.h"
#include "app/ServerTime.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"

namespace dailybonus {

namespace {
constexpr double kTestDaySeconds = 120.0;
constexpr int kCoinReason = 3;
constexpr int kCoinSubReason = 99;

bool sameLocalDate(const nimbo::Sta::Date& a, const nimbo::Sta::Date& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
}  // namespace

bool rewardOfDay(int day, Reward& reward) {
    if (day < 1 || day > kDays) {
        reward = Reward();
        return false;
    }
    reward = kRewards[day - 1];
    return true;
}

DayDue dayDue(double lastClaim, int storedDay, double serverTime, bool twoMinuteDays) {
    DayDue due;
    if (lastClaim <= 0.0) {
        return due;
    }
    const int stored = storedDay < 1 ? 1 : (storedDay > kDays ? kDays : storedDay);
    const nimbo::Sta::Date claimed = nimbo::Sta::localDate(safenumbers::toSeconds(lastClaim));
    // Stays true when the server time is unknown, so no new day opens without a time to prove it.
    bool sameDay = true;
    if (serverTime > 0.0) {
        sameDay = twoMinuteDays
                      ? std::fabs(serverTime - lastClaim) <= kTestDaySeconds
                      : sameLocalDate(claimed, nimbo::Sta::localDate(safenumbers::toSeconds(serverTime)));
    }
    due.day = stored;
    if (sameDay) {
        due.claimedToday = true;
        return due;
    }
    // Two-minute days treat any longer gap as the very next day, so the cycle never restarts in
    // that mode.
    const bool yesterday =
        twoMinuteDays || sameLocalDate(calendar::DateAddDays(claimed, 1),
                                       nimbo::Sta::localDate(safenumbers::toSeconds(serverTime)));
    // The remainder wraps the cycle: stored day 3 leads to 4 and day 7 back to 1. A missed day
    // restarts at 1.
    due.day = yesterday ? stored % kDays + 1 : 1;
    return due;
}

double claim(GameDataService& player, GameToolsMgr& tools, int day, const Reward& reward) {
    if (reward.kind == kPropCoins) {
        player.setCurrentCoins(player.getCurrentCoins() + reward.amount, true, kCoinReason, kCoinSubReason);
    } else if (reward.kind == kPropHints) {
        player.setGamePropTipsNum(player.getGamePropTipsNum() + reward.amount);
    } else {
        tools.SaveLocalRewardProp(BrProp{reward.kind, reward.amount}, false, true);
    }
    TAData::SendEventSign(player.getPlayerLevel(), day);
    double claimed = servertime::now();
    // A stored time of 0 or less would read as never claimed in dayDue, so other clocks stand in
    // when the server time is unknown.
    if (claimed <= 0.0) {
        const std::int64_t last = nimbo::TimeServer::getInstance()->last();
        claimed = last > 0 ? static_cast<double>(last) : nimbo::Sta::getTimeSinceEpoch();
    }
    player.setDBLatestLoadTime(claimed);
    player.setDBLoadDayCount(day);
    return claimed;
}

}  // namespace dailybonus
