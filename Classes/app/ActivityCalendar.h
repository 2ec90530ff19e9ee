#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The timed-activity calendar as its asset gives it: one JSON object whose members, named by activity
// id in decimal, each describe one activity. The members keep the order in which they stand in the
// text, which decides which activity comes next. A value of the wrong JSON type reads as a missing one;
// a member that is not an object is no activity. Plain data, read once; engine thread only.
class ActivityCalendar {
public:
    static constexpr int64_t kStartDelay = 28800;  // the start lies eight hours after the reference time
    static constexpr int64_t kDay = 86400;

    struct Entry {
        int id = 0;               // the member name read as a number
        std::string startTime;    // "%Y-%m-%d %H:%M:%S", device-local; "" when missing
        int day = 0;              // length in days
        int type = 0;             // EActivityType
        int resId = 0;            // picture set
        std::vector<int> levels;  // postcard levels: the 1-based board of each, in level order
        std::string name;
    };

    ActivityCalendar() = default;
    // From the plain (unscrambled) text: text that does not parse, or whose root is not an object,
    // gives an empty calendar. "levels" other than an array gives none; its entries that are not
    // integers are skipped.
    static ActivityCalendar fromText(const std::string& plain);

    const std::vector<Entry>& entries() const { return entries_; }
    // The entry named by the id written in decimal (the first of that name); null when there is none.
    const Entry* find(int id) const;

    // The reference time of a "startTime" text, read as local time with the daylight-saving flag 0;
    // 0 for an empty text or one that is not such a time.
    static int64_t baseTime(const std::string& startTime);
    // base + 8 hours, and base + "day" days (the eight hours are not added to the end).
    static int64_t startTime(const Entry& entry);
    static int64_t endTime(const Entry& entry);

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> byName_;
};
