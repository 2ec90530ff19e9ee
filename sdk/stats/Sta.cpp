#include "sdk/stats/Sta.h"

#include <ctime>

#include "sdk/core/Clock.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {

// The game clock and the SDK's device clock are one wall clock, so a test or the desktop host that
// moves one moves both.
double Sta::getTimeSinceEpoch() {
    return static_cast<double>(Clock::deviceSeconds());
}

Sta::Date Sta::localDate(long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    Date date;
    if (!localtime_r(&t, &tm)) {
        return date;
    }
    date.year = tm.tm_year + 1900;
    date.month = tm.tm_mon + 1;
    date.day = tm.tm_mday;
    date.hour = tm.tm_hour;
    date.minute = tm.tm_min;
    date.second = tm.tm_sec;
    date.weekday = tm.tm_wday;
    return date;
}

void Sta::setClockSource(ClockSource source) {
    Clock::setDeviceMicrosSource(std::move(source));
}

std::string Sta::getCountryCode() {
    return StringUtil::toupper(DeviceInfoManager::getInstance()->getCountry().c_str());
}

}  // namespace nimbo
