#include "app/Calendar.h"

#include <ctime>
#include <tuple>

#include "app/SafeNumbers.h"

namespace calendar {

int getMonthAllDay(int year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

nimbo::Sta::Date DateAddDays(const nimbo::Sta::Date& date, int days) {
    nimbo::Sta::Date later = date;
    const int length = getMonthAllDay(date.year, date.month);
    const int day = date.day + days;
    if (day > length) {
        later.day = day % length;
        if (date.month >= 12) {
            later.month = 1;
            later.year = date.year + 1;
        } else {
            later.month = date.month + 1;
        }
    } else {
        later.day = day;
    }
    return later;
}

long localDateToUtcTime(long epoch, int hour, int minute, int second) {
    const std::time_t at = static_cast<std::time_t>(epoch);
    std::tm local{};
    localtime_r(&at, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The daylight-saving flag of the given moment can be wrong for the time set on a day the clocks
    // change (00:30 before the change, 12:00 after it): the library decides from the time itself.
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

bool bPastDays(double first, double second) {
    const nimbo::Sta::Date a = nimbo::Sta::localDate(safenumbers::toSeconds(first));
    const nimbo::Sta::Date b = nimbo::Sta::localDate(safenumbers::toSeconds(second));
    return std::tie(b.year, b.month, b.day) > std::tie(a.year, a.month, a.day);
}

}  // namespace calendar
