#pragma once

#include <vector>

#include "sdk/stats/Sta.h"

// The daily challenge's calendar rules over the statistics of won days: where each day of a month sits
// in the week grid, which day a calendar selects and which month it opens on, the trophy a month has
// earned and what the next one needs, and the trophy a win reaches. The calendar, its result layer,
// the trophy list and the collection page show what these answer.
namespace challengerules {

// The weekday of a date, 1 = Monday … 7 = Sunday.
int weekDay(int year, int month, int day);
// The grid column of a date, 0 = Sunday … 6 = Saturday.
int weekColumn(int year, int month, int day);

// One day of a month's grid as a calendar shows it.
struct DayCell {
    int day = 0;
    int column = 0;  // 0 Sunday … 6 Saturday
    int row = 0;     // from 0; a new row on every Sunday but the 1st
    bool selectable = false;
    bool won = false;
    bool wonSameDay = false;
};
// Every day of the month. A day can be chosen when the whole month is past (`pastMonth`), or when it
// is not after today's day of the month.
std::vector<DayCell> monthCells(int year, int month, bool pastMonth, int todayDay);

// The latest day not won, searched from `bound` down to the 1st; -1 when every one is won.
int latestUnwonDay(int year, int month, int bound);
// The day a calendar selects: the latest one not won from `bound` down, else `bound` itself.
int selectedDay(int year, int month, int bound);

struct Month {
    int year = 0;
    int month = 0;
};
// The month before.
Month previousMonth(int year, int month);
// The month a calendar opens on: the previous month only when every day of the current month up to
// today is won and the previous month has a day that is not.
struct Opening {
    Month month;
    bool previous = false;
};
Opening openingMonth(const nimbo::Sta::Date& today);

// The trophy a month has earned with that many days won, and what the next one needs.
struct MonthTrophy {
    int image = 4;                  // 4 none yet, 3 bronze, 2 silver, 1 gold
    const char* nextKey = nullptr;  // the next trophy's name key; null once every day is won
    int winsNeeded = 0;             // days still to win for it; 0 once every day is won
};
MonthTrophy monthTrophy(int winDays, int monthDays);
// MonthTrophy's image alone.
int trophyImageNumber(int winDays, int monthDays);

// The trophy a month's win reaches with the month's count after it: 1 bronze on the 10th, 2 silver on
// the 20th, 3 gold when every day is won, 0 none.
int winTier(int countAfterWin, int monthDays);
// The trophy a month's new win reached (winTier), recorded: a tier lights the new-trophy flag that the
// hall's collection page shows. The tier.
int recordTrophyReached(int countAfterWin, int monthDays);
// The name key of a tier: "daily_silver", "daily_gold", else "daily_bronze".
const char* tierNameKey(int tier);

}  // namespace challengerules
