/*
 * Reads the activity calendar from JSON into a list in text order, with an index from member name
 * to list position, and turns an entry's authored start text into start and end seconds. Both
 * times rest on baseTime, so they follow the device's time zone.
 */
#include "app/ActivityCalendar.h"

#include <time.h>

#include <ctime>

#include <rapidjson/document.h>

#include "app/SafeNumbers.h"
#include "engine/base/Json.h"

namespace {

// FindMember is used because looking up a missing key with operator[] is an error in rapidjson. A
// number written as 2.0 is not an int and reads as 0.
int intOf(const rapidjson::Value& entry, const char* key) {
    const auto member = entry.FindMember(key);
    return member != entry.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

std::string textOf(const rapidjson::Value& entry, const char* key) {
    const auto member = entry.FindMember(key);
    if (member == entry.MemberEnd() || !member->value.IsString()) {
        return std::string();
    }
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

}  // namespace

ActivityCalendar ActivityCalendar::fromText(const std::string& plain) {
    ActivityCalendar calendar;
    rapidjson::Document document;
    if (!engine::Json::parse(document, plain) || !document.IsObject()) {
        return calendar;
    }
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsObject()) {
            continue;
        }
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        Entry entry;
        entry.id = safenumbers::leadingInt(key);
        entry.startTime = textOf(member.value, "startTime");
        entry.day = intOf(member.value, "day");
        entry.type = intOf(member.value, "type");
        entry.resId = intOf(member.value, "resId");
        entry.name = textOf(member.value, "name");
        const auto levels = member.value.FindMember("levels");
        if (levels != member.value.MemberEnd() && levels->value.IsArray()) {
            for (const rapidjson::Value& level : levels->value.GetArray()) {
                if (level.IsInt()) {
                    entry.levels.push_back(level.GetInt());
                }
            }
        }
        // Runs before push_back, so size() is the position the entry is about to get. emplace
        // keeps the first of two equal names, though both stay in the list.
        calendar.byName_.emplace(key, calendar.entries_.size());
        calendar.entries_.push_back(std::move(entry));
    }
    return calendar;
}

// Compares text, not numbers: a member named "07" is not found by find(7). The pointer is valid
// only while the calendar lives unchanged.
const ActivityCalendar::Entry* ActivityCalendar::find(int id) const {
    const auto found = byName_.find(std::to_string(id));
    return found == byName_.end() ? nullptr : &entries_[found->second];
}

int64_t ActivityCalendar::baseTime(const std::string& startTime) {
    if (startTime.empty()) {
        return 0;
    }
    // Zeroed, because strptime fills only the fields its format names.
    std::tm tm{};
    if (strptime(startTime.c_str(), "%Y-%m-%d %H:%M:%S", &tm) == nullptr) {
        return 0;
    }
    // The authored times are read as standard time, also on a summer date: a calendar published for
    // one zone keeps its hours in every season (a July start shows an hour later on the wall clock).
    tm.tm_isdst = 0;
    const time_t base = std::mktime(&tm);
    return base == static_cast<time_t>(-1) ? 0 : static_cast<int64_t>(base);
}

int64_t ActivityCalendar::startTime(const Entry& entry) {
    return baseTime(entry.startTime) + kStartDelay;
}

// With "day" 7 the end is base + 604800 and the start base + 28800, so the activity lasts 6 days
// and 16 hours.
int64_t ActivityCalendar::endTime(const Entry& entry) {
    return baseTime(entry.startTime) + static_cast<int64_t>(entry.day) * kDay;
}
