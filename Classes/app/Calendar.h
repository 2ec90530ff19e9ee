#pragma once

#include "sdk/stats/Sta.h"

// Calendar and date helpers over the game clock's local dates. Plain functions: the player data, the
// progress rules and the screens all call them.
namespace calendar {

// Days in a month (1 to 12) of the Gregorian calendar; any other month counts 31.
int getMonthAllDay(int year, int month);
// The date n days later, rolling over into the next month at most once.
nimbo::Sta::Date DateAddDays(const nimbo::Sta::Date& date, int days);
// The local date of the epoch time at the given time of day, as seconds since the epoch.
long localDateToUtcTime(long epoch, int hour, int minute, int second);
// Whether the second time lies on a later local calendar day than the first.
bool bPastDays(double first, double second);

}  // namespace calendar
