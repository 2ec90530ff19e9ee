#include "sdk/stats/OrvaneSta.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"

namespace nimbo {
namespace {

constexpr char kInstallDate[] = "sta_install_date";
constexpr char kLastOpenTime[] = "sta_last_open_time";
constexpr char kOpenDay[] = "sta_open_day";
constexpr char kOpenDayCont[] = "sta_open_day_cont";
constexpr char kLevelPlayDaily[] = "sta_level_play_daily";
constexpr char kAdClicksDailyInterstitial[] = "sta_ad_clicks_daily_2";
constexpr char kAdCompletedsDailyRewarded[] = "sta_ad_completeds_daily_3";
constexpr char kLastPassed[] = "sta_last_passed";
constexpr int kSecondsPerDay = 86400;

UserDefaultManager* store() {
    return UserDefaultManager::getInstance();
}

// A difference of epoch seconds, truncated toward zero and held within int.
int32_t secondsWithinInt(double seconds) {
    if (std::isnan(seconds)) {
        return 0;
    }
    if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(seconds);
}

// A stored counter plus one, held within int.
int incremented(const char* key) {
    const int value = store()->getIntegerForKey(key, 0);
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}

}  // namespace

int OrvaneSta::dayNumber(double time) {
    const double installed = store()->getDoubleForKey(kInstallDate, 0.0);
    if (installed <= 0.0) {
        store()->setDoubleForKey(kInstallDate, time);
        store()->flush();
        return 1;
    }
    if (!(time > installed)) {
        return 1;
    }
    return secondsWithinInt(time - installed) / kSecondsPerDay + 1;
}

bool OrvaneSta::checkAppOpenDay() {
    const double now = Sta::getTimeSinceEpoch();
    const double last = store()->getDoubleForKey(kLastOpenTime, 0.0);
    if (last <= 0.0) {
        store()->setIntegerForKey(kOpenDay, 1);
        store()->setIntegerForKey(kOpenDayCont, 1);
        store()->setDoubleForKey(kLastOpenTime, now);
        return true;
    }
    if (last > now) {
        // The clock was set back: nothing counts until it passes the last counted open again.
        return false;
    }
    const int dayNow = dayNumber(Sta::getTimeSinceEpoch());
    const int32_t sinceInstall = secondsWithinInt(last - store()->getDoubleForKey(kInstallDate, 0.0));
    if (sinceInstall < -(kSecondsPerDay - 1)) {
        return false;
    }
    const int dayLast = sinceInstall / kSecondsPerDay + 1;
    if (dayLast >= dayNow) {
        return false;
    }
    store()->setIntegerForKey(kLevelPlayDaily, 0);
    store()->setIntegerForKey(kAdClicksDailyInterstitial, 0);
    store()->setIntegerForKey(kAdCompletedsDailyRewarded, 0);
    store()->setIntegerForKey(kOpenDayCont, dayNow == dayLast + 1 ? incremented(kOpenDayCont) : 1);
    store()->setIntegerForKey(kOpenDay, incremented(kOpenDay));
    store()->setDoubleForKey(kLastOpenTime, now);
    return true;
}

int OrvaneSta::getAppOpenDays() {
    if (checkAppOpenDay()) {
        store()->flush();
    }
    return store()->getIntegerForKey(kOpenDay, 1);
}

int OrvaneSta::getAppOpenDaysCont() {
    if (checkAppOpenDay()) {
        store()->flush();
    }
    return store()->getIntegerForKey(kOpenDayCont, 1);
}

void OrvaneSta::clientPushAwoke(Sta::NoticeType /*type*/, double /*time*/, double /*awakeTime*/) {}

void OrvaneSta::onAdPresent(const std::string& /*token*/, AdType /*type*/, bool /*isShow*/,
                            const char* /*sdkId*/) {}

std::string OrvaneSta::getToken(int id, int level) {
    if (level == -1) {
        const int passed = store()->getIntegerForKey(kLastPassed, -1);
        level = passed == -1 ? -1 : passed + 1;
    }
    if (id == -1 || level == -1) {
        return std::string();
    }
    return StringUtil::format("{\"id\":%d,\"level\":%d}", id, level);
}

}  // namespace nimbo
