/*
 * Turns rows of a ranking match into JSON and back. The small readers give a default instead of
 * failing, so a damaged entry still yields a row. fromFile starts from fromTable and adds the
 * state of play, and toFile writes the keys fromFile reads, so a key added to one has to be added
 * to the other.
 */
#include "activity/MatchPlayerData.h"

#include <cmath>
#include <limits>

namespace {

// The object check comes first because rapidjson's FindMember may only be called on an object. A
// fraction such as 2.5, or a number beyond 32 bits such as 3000000000, is not an Int and reads as
// 0.
int32_t intOf(const rapidjson::Value& value, const char* key) {
    if (!value.IsObject()) {
        return 0;
    }
    const auto member = value.FindMember(key);
    return member != value.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
}

// Any JSON number, as a float; 0 when it is missing, of another type or beyond a float's range (it
// could not be written back).
float floatOf(const rapidjson::Value& value, const char* key) {
    if (!value.IsObject()) {
        return 0.0f;
    }
    const auto member = value.FindMember(key);
    if (member == value.MemberEnd() || !member->value.IsNumber()) {
        return 0.0f;
    }
    const double number = member->value.GetDouble();
    // The range is checked on the double, before narrowing: 1e39 is beyond a float and becomes 0.
    return std::fabs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

bool boolOf(const rapidjson::Value& value, const char* key) {
    if (!value.IsObject()) {
        return false;
    }
    const auto member = value.FindMember(key);
    // Only a JSON true counts; 1 or "true" reads as false.
    return member != value.MemberEnd() && member->value.IsTrue();
}

std::string textOf(const rapidjson::Value& value, const char* key) {
    if (!value.IsObject()) {
        return std::string();
    }
    const auto member = value.FindMember(key);
    if (member == value.MemberEnd() || !member->value.IsString()) {
        return std::string();
    }
    // The length is passed on, so a zero character inside the text does not cut it short.
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

}  // namespace

// An entry that is not an object gives a row of zeros with id 0.
MatchPlayerData MatchPlayerData::fromTable(const rapidjson::Value& entry) {
    MatchPlayerData row;
    row.id = intOf(entry, "id");
    row.start_min = intOf(entry, "start_min");
    row.start_max = intOf(entry, "start_max");
    row.time_cd = intOf(entry, "time_cd");
    row.if_play = floatOf(entry, "if_play");
    row.score_min = intOf(entry, "score_min");
    row.score_max = intOf(entry, "score_max");
    return row;
}

MatchPlayerData MatchPlayerData::fromFile(int32_t id, const rapidjson::Value& value) {
    // The rule's numbers stand under the same keys as in the table asset.
    MatchPlayerData row = fromTable(value);
    // Replaces the id fromTable looked for, since toFile writes no "id" member.
    row.id = id;
    row.nick_name = textOf(value, "nick_name");
    row.totle_score = floatOf(value, "totle_score");
    row.best_score = floatOf(value, "best_score");
    row.is_me = boolOf(value, "is_me");
    row.update_times = intOf(value, "update_times");
    return row;
}

// The texts live in the given allocator, so the value must not outlast the document that owns it.
rapidjson::Value MatchPlayerData::toFile(rapidjson::Document::AllocatorType& allocator) const {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("start_min", start_min, allocator);
    value.AddMember("start_max", start_max, allocator);
    value.AddMember("time_cd", time_cd, allocator);
    // Every float fits a double exactly, so reading the number back gives the same float.
    value.AddMember("if_play", static_cast<double>(if_play), allocator);
    value.AddMember("score_min", score_min, allocator);
    value.AddMember("score_max", score_max, allocator);
    value.AddMember(
        "nick_name",
        rapidjson::Value(nick_name.data(), static_cast<rapidjson::SizeType>(nick_name.size()), allocator),
        allocator);
    value.AddMember("totle_score", static_cast<double>(totle_score), allocator);
    value.AddMember("best_score", static_cast<double>(best_score), allocator);
    value.AddMember("is_me", is_me, allocator);
    value.AddMember("update_times", update_times, allocator);
    return value;
}
