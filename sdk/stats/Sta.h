#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nimbo {

// The SDK's statistics recorder. Its static clock is the clock of the whole game.
class Sta {
public:
    // A calendar date and time of day: month 1 to 12, weekday 0 = Sunday.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0;
    };

    // Whole seconds since the Unix epoch (the fraction is cut off), as a double.
    static double getTimeSinceEpoch();
    // The date of an epoch time in the device's time zone.
    static Date localDate(long seconds);

    // Where the clock comes from: microseconds since the epoch. It is the SDK's device clock
    // (nimbo::Clock), so setting either sets both. The desktop host and tests set their own; an empty
    // source restores the system clock. Any thread may read or set it.
    using ClockSource = std::function<std::int64_t()>;
    static void setClockSource(ClockSource source);

    // The install's country code, upper case; "" when no source knows one.
    static std::string getCountryCode();
};

}  // namespace nimbo
