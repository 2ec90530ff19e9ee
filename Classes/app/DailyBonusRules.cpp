#include "app/DailyBonusRules.h"

#include <cmath>

#include "app/Calendar.h"
#include "app/SafeNumbers.h"
#include "sdk/stats/Sta.h"

namespace dailybonus {

namespace {
constexpr double kTestDaySeconds = 120.0;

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
    const bool yesterday =
        twoMinuteDays || sameLocalDate(calendar::DateAddDays(claimed, 1),
                                       nimbo::Sta::localDate(safenumbers::toSeconds(serverTime)));
    due.day = yesterday ? stored % kDays + 1 : 1;
    return due;
}

}  // namespace dailybonus
