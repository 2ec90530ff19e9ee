#include "sdk/stats/Sta.h"

#include <ctime>
#include <mutex>

#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {
namespace {

struct ClockHolder {
    std::mutex mutex;
    Sta::ClockSource source;
};

ClockHolder& clockHolder() {
    // Never destroyed: SDK threads may read the clock while the process exits.
    static ClockHolder* holder = new ClockHolder();
    return *holder;
}

std::int64_t systemMicros() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

double Sta::getTimeSinceEpoch() {
    ClockHolder& holder = clockHolder();
    ClockSource source;
    {
        std::lock_guard<std::mutex> lock(holder.mutex);
        source = holder.source;
    }
    std::int64_t micros = source ? source() : systemMicros();
    return static_cast<double>(micros / 1000000);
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
    ClockHolder& holder = clockHolder();
    std::lock_guard<std::mutex> lock(holder.mutex);
    holder.source = std::move(source);
}

std::string Sta::getCountryCode() {
    return StringUtil::toupper(DeviceInfoManager::getInstance()->getCountry().c_str());
}

}  // namespace nimbo
