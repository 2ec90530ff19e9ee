/*
 * Keeps scores, daily-challenge wins, weekly activities and trophies in one static JSON document,
 * read from its file once and written back whole. getInstance() creates the object and loads the
 * document; setters change it through write(), and getters use typed reads that turn a missing or
 * mistyped member into a default. Dates form a tree of year, month and day nodes, while activities
 * are numbered from 1. Setters with a save flag let a caller change several entries and write the
 * file once. A file that can be neither read nor kept aside blocks saving.
 */
#include "app/StatisticsMgr.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <rapidjson/pointer.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "app/Calendar.h"
#include "app/DamagedFiles.h"
#include "app/Json.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/stats/Sta.h"

StatisticsMgr* StatisticsMgr::sInstance = nullptr;
// RapidJSON's defaults: a parse stack of 1024 bytes and memory-pool chunks of 64 KiB.
rapidjson::Document StatisticsMgr::m_localizeDoc;
bool StatisticsMgr::sLoaded = false;
// Set when an unreadable file could not be kept aside. saveData() then refuses to write, because
// writing would destroy that file's content.
bool StatisticsMgr::sSaveBlocked = false;
// Registers a reset of the four statics, after which the next getInstance() loads the file again.
// sLoaded has to be cleared together with the document, or initData() would return early and leave
// it null.
const bool StatisticsMgr::kProcessState =
    engine::ProcessState::add("StatisticsMgr", engine::ProcessState::Stage::Managers, [] {
        delete std::exchange(sInstance, nullptr);
        m_localizeDoc = rapidjson::Document();
        sLoaded = false;
        sSaveBlocked = false;
    });

namespace {

constexpr const char* kTag = "StatisticsMgr";
constexpr double kWeek = 604800.0;
constexpr double kSixDays = 518400.0;
// Shorter files are taken for no file at all.
constexpr size_t kLeastFileSize = 2;

// Typed reads by pointer. A member of another type reads like a missing one.
template <typename T, T (*typed)(const std::string&, const rapidjson::Value&)>
std::optional<T> read(const rapidjson::Value& root, const std::string& pointer) {
    if (!nimbo::JsonUtil::contains(pointer, root)) {
        return std::nullopt;
    }
    // A runtime_error from the typed read ends as nullopt, just like an absent member, so each
    // caller picks its own default with value_or.
    try {
        return typed(pointer, root);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<int> readInt(const rapidjson::Value& root, const std::string& pointer) {
    return read<int, nimbo::JsonUtil::intValue>(root, pointer);
}

std::optional<double> readDouble(const rapidjson::Value& root, const std::string& pointer) {
    return read<double, nimbo::JsonUtil::doubleValue>(root, pointer);
}

std::optional<bool> readBool(const rapidjson::Value& root, const std::string& pointer) {
    return read<bool, nimbo::JsonUtil::booleanValue>(root, pointer);
}

// Sets the member a pointer of plain member names ends in, making every step before it an object.
void write(rapidjson::Document& document, const std::string& pointer, rapidjson::Value value) {
    // "/activity/3/level" splits into the parent "/activity/3" and the name "level"; a pointer
    // without a slash names a member of the root.
    const size_t slash = pointer.rfind('/');
    const std::string parentPath = slash == std::string::npos ? std::string() : pointer.substr(0, slash);
    const std::string name = slash == std::string::npos ? pointer : pointer.substr(slash + 1);
    ov::Json::createDocument(parentPath, document);
    rapidjson::Value* parent = &document;
    if (!parentPath.empty()) {
        // Get returns null for a path that does not resolve, so this dereference relies on
        // createDocument having built the parent just before.
        parent = &*rapidjson::Pointer(parentPath.c_str()).Get(document);
    }
    auto member = parent->FindMember(name.c_str());
    if (member != parent->MemberEnd()) {
        // RapidJSON's assignment and AddMember move the value and leave the source null, so value
        // must not be used after this point.
        member->value = value;
    } else {
        // The name is copied into the document's allocator, because the local string is gone when
        // the function returns.
        parent->AddMember(rapidjson::Value(name.c_str(), document.GetAllocator()), value,
                          document.GetAllocator());
    }
}

nimbo::Sta::Date today() {
    return nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
}

}  // namespace

StatisticsMgr* StatisticsMgr::getInstance() {
    if (sInstance == nullptr) {
        sInstance = new StatisticsMgr();
        sInstance->initData();
    }
    return sInstance;
}

std::string StatisticsMgr::filePath() {
    const std::string folder = nimbo::FileManager::getInstance()->getWritablePath();
    // Without a writable directory there is no file: never a relative path.
    return folder.empty() ? std::string() : folder + kFileName;
}

void StatisticsMgr::initData() {
    if (sLoaded) {
        return;
    }
    // Set before the file is looked at, so loading is tried once whatever its outcome, until the
    // process-state reset.
    sLoaded = true;
    const std::string path = filePath();
    if (path.empty()) {
        // Without a path the statistics live in memory only: setters work on this object, and
        // saveData() reports failure.
        m_localizeDoc.SetObject();
        return;
    }
    // Only a file that is not there starts as {}: one that is there but cannot be read (no permission,
    // an I/O error, a folder in its place) is kept aside like one that does not parse, never written
    // over by the next record.
    std::string text;
    std::string why;
    switch (engine::FileUtils::getInstance()->readFile(path, text, &why)) {
        case engine::FileUtils::ReadResult::Missing:
            m_localizeDoc.SetObject();
            return;
        case engine::FileUtils::ReadResult::Failed:
            keepAside(path, why.c_str());
            return;
        case engine::FileUtils::ReadResult::Read:
            break;
    }
    // Two bytes is the length of the smallest object, {}. A shorter file is not kept aside, so the
    // next successful save replaces it.
    if (text.size() < kLeastFileSize) {
        return;
    }
    if (!engine::Json::parse(m_localizeDoc, text, &why)) {
        keepAside(path, why.c_str());
    } else if (!m_localizeDoc.IsObject()) {
        // Valid JSON of another kind, such as an array, is dropped from memory, since the records
        // need a root that can hold named members.
        m_localizeDoc.SetNull();
        keepAside(path, "not a JSON object");
    }
}

void StatisticsMgr::keepAside(const std::string& path, const char* why) {
    if (!damagedfiles::keepAside(path, why, kTag)) {
        sSaveBlocked = true;
    }
}

bool StatisticsMgr::saveData() {
    const std::string path = filePath();
    if (sSaveBlocked || path.empty()) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "statistics not saved: %s",
                            sSaveBlocked ? "the unreadable file is kept" : "no writable directory");
        return false;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    if (!m_localizeDoc.Accept(writer)) {
        // The writer stops at a number JSON cannot hold (an infinity or NaN) and leaves cut-off text.
        engine::Log::tagged(engine::LogLevel::Error, kTag,
                            "statistics not saved: the document holds a number that is not finite");
        return false;
    }
    if (!engine::FileUtils::getInstance()->writeText(path,
                                                     std::string(buffer.GetString(), buffer.GetSize()))) {
        engine::Log::tagged(engine::LogLevel::Error, kTag, "statistics not saved: writing %s failed",
                            path.c_str());
        return false;
    }
    return true;
}

bool StatisticsMgr::cleanData() {
    // Happens before the save and stays done if that fails, so a false result still leaves no
    // records in memory.
    m_localizeDoc.SetObject();
    return saveData();
}

// Builds the pointer of a date's node. A month or day of 0 is left out: (2020, 5, 0) gives
// "/2020/5", the node of the whole month, and (2020, 0, 0) gives "/2020". Numbers carry no leading
// zero, and stored records are found again only while that stays so.
std::string StatisticsMgr::getFormatString(int year, int month, int day) {
    std::string path = "/" + std::to_string(year);
    if (month > 0) {
        path += "/" + std::to_string(month);
    }
    if (day > 0) {
        path += "/" + std::to_string(day);
    }
    return path;
}

// --- daily challenges ---------------------------------------------------------------------------------

void StatisticsMgr::setChallengeData(int year, int month, int day, bool save) {
    const nimbo::Sta::Date now = today();
    const std::string count = getFormatString(year, month, 0) + "/challengeCount";
    const std::string date = getFormatString(year, month, day);
    const std::string won = date + "/isChallenge";
    ov::Json::createDocument(date, m_localizeDoc);
    // The presence of an int here marks the day as counted, so winning the same day again changes
    // neither the month's count nor sameDay.
    if (readInt(m_localizeDoc, won)) {
        return;
    }
    const std::optional<int> counted = readInt(m_localizeDoc, count);
    write(m_localizeDoc, count, rapidjson::Value(counted ? safenumbers::add(*counted, 1) : 1));
    write(m_localizeDoc, won, rapidjson::Value(1));
    // Compares the challenge's date with today's local date: a challenge of an earlier day that is
    // won today stores 0.
    const bool sameDay = year == now.year && month == now.month && day == now.day;
    write(m_localizeDoc, date + "/sameDay", rapidjson::Value(sameDay ? 1 : 0));
    if (save) {
        saveData();
    }
}

int StatisticsMgr::getChallengeCount(int year, int month) {
    return readInt(m_localizeDoc, getFormatString(year, month, 0) + "/challengeCount").value_or(0);
}

bool StatisticsMgr::getIsChallenge(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/isChallenge").value_or(0) != 0;
}

bool StatisticsMgr::getSameDayChallenge(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/sameDay").value_or(0) == 1;
}

// --- score records ------------------------------------------------------------------------------------

void StatisticsMgr::recordScore(int year, int month, int day, double score, bool asReal, bool save) {
    for (const std::string& path :
         {getFormatString(year, 0, 0), getFormatString(year, month, 0), getFormatString(year, month, day)}) {
        // Must be taken before the first write, which creates the node. Asked later it would be
        // true for a new node, and a first score of -5 would give a max of 0 instead of -5.
        const bool exists = nimbo::JsonUtil::contains(path, m_localizeDoc);
        const int times = exists ? readInt(m_localizeDoc, path + "/times").value_or(0) : 0;
        write(m_localizeDoc, path + "/times", rapidjson::Value(safenumbers::add(times, 1)));
        if (asReal) {
            const double total = exists ? readDouble(m_localizeDoc, path + "/total").value_or(0.0) : 0.0;
            const double best =
                exists ? std::max(readDouble(m_localizeDoc, path + "/max").value_or(0.0), score) : score;
            write(m_localizeDoc, path + "/total", rapidjson::Value(total + score));
            write(m_localizeDoc, path + "/max", rapidjson::Value(best));
        } else {
            // The cast needs a score within int range. The callers with asReal false provide it:
            // one passes an int, the other goes through truncatedScore().
            const int points = static_cast<int>(score);
            const int total = exists ? readInt(m_localizeDoc, path + "/total").value_or(0) : 0;
            const int best =
                exists ? std::max(readInt(m_localizeDoc, path + "/max").value_or(0), points) : points;
            write(m_localizeDoc, path + "/total", rapidjson::Value(safenumbers::add(total, points)));
            write(m_localizeDoc, path + "/max", rapidjson::Value(best));
        }
    }
    if (save) {
        saveData();
    }
}

namespace {

// A float score as the int the records keep; out-of-range and NaN scores count as 0.
double truncatedScore(float score) {
    // Written as a negated comparison so that NaN, which compares false with everything, is caught
    // too. The limit is 2^31, which a float holds exactly, so whatever is smaller in magnitude
    // fits an int once truncated.
    if (!(std::fabs(score) < 2147483648.0f)) {
        return 0.0;
    }
    return std::trunc(static_cast<double>(score));
}

}  // namespace

void StatisticsMgr::setStatisticsData(int score) {
    const nimbo::Sta::Date now = today();
    recordScore(now.year, now.month, now.day, score, false, true);
}

void StatisticsMgr::setStatisticsData(int year, int month, int day, float score, bool save) {
    recordScore(year, month, day, truncatedScore(score), false, save);
}

void StatisticsMgr::setStatisticsDataNew(float score) {
    const nimbo::Sta::Date now = today();
    recordScore(now.year, now.month, now.day, score, true, true);
}

void StatisticsMgr::setStatisticsDataNew(int year, int month, int day, float score, bool save) {
    recordScore(year, month, day, score, true, save);
}

int StatisticsMgr::getTimesNum(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/times").value_or(0);
}

int StatisticsMgr::getTotalScore(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/total").value_or(0);
}

int StatisticsMgr::getMaxScore(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/max").value_or(0);
}

// Reads the same member as getTotalScore(), but as a double. Narrowing to float keeps about seven
// significant digits, so large totals come back rounded.
float StatisticsMgr::getTotalScoreNew(int year, int month, int day) {
    return static_cast<float>(
        readDouble(m_localizeDoc, getFormatString(year, month, day) + "/total").value_or(0.0));
}

float StatisticsMgr::getMaxScoreNew(int year, int month, int day) {
    return static_cast<float>(
        readDouble(m_localizeDoc, getFormatString(year, month, day) + "/max").value_or(0.0));
}

// --- weekly activities --------------------------------------------------------------------------------

namespace {

// The numbered entries sit beside the members week, lastStart and count, which belong to the
// activities as a whole.
std::string activity(int n, const char* member) {
    return "/activity/" + std::to_string(n) + "/" + member;
}

}  // namespace

void StatisticsMgr::setActivityStart(double now) {
    // A new week opens only after the stored lastStart has passed; until then the call changes
    // nothing. The negated form makes a NaN time return as well.
    if (!(now > readDouble(m_localizeDoc, "/activity/lastStart").value_or(0.0))) {
        return;
    }
    const nimbo::Sta::Date date = nimbo::Sta::localDate(safenumbers::toSeconds(now));
    // The weekday of the first activity is stored once, and later weeks are aligned to it even
    // when the player comes back on another weekday.
    if (!readInt(m_localizeDoc, "/activity/week")) {
        write(m_localizeDoc, "/activity/week", rapidjson::Value(date.weekday));
    }
    const int week = readInt(m_localizeDoc, "/activity/week").value_or(date.weekday);
    // The most recent day with the stored weekday, today included.
    const int back = ((date.weekday - week) % 7 + 7) % 7;
    // With stored weekday 5 and today's weekday 2, back is 4. Early in a month date.day - back can
    // be zero or negative: day 2 then gives -2, which is passed on as it is.
    const double start =
        static_cast<double>(ZTUtils::LocalDateToTimeStamp(date.year, date.month, date.day - back, 0, 0, 0));
    // Holds the end of the week being opened, not its start, so the check at the top blocks
    // another opening for seven days from start.
    write(m_localizeDoc, "/activity/lastStart", rapidjson::Value(start + kWeek));
    const int count = safenumbers::add(readInt(m_localizeDoc, "/activity/count").value_or(0), 1);
    write(m_localizeDoc, "/activity/count", rapidjson::Value(count));
    const auto createWhenAbsent = [&](const char* member, rapidjson::Value value) {
        // An entry that already exists under this number keeps its values, such as a level set
        // earlier; only the gaps are filled.
        if (!nimbo::JsonUtil::contains(activity(count, member), m_localizeDoc)) {
            write(m_localizeDoc, activity(count, member), std::move(value));
        }
    };
    createWhenAbsent("startTime", rapidjson::Value(start));
    // The activity closes one day before its week does: activityEnd lies six days after the start,
    // endTime seven.
    createWhenAbsent("activityEnd", rapidjson::Value(start + kSixDays));
    createWhenAbsent("endTime", rapidjson::Value(start + kWeek));
    // Odd numbers give id 1 and even ones id 2, so the two alternate from week to week.
    createWhenAbsent("id", rapidjson::Value(count % 2 == 0 ? 2 : count % 2));
    createWhenAbsent("level", rapidjson::Value(0));
    createWhenAbsent("isStartTips", rapidjson::Value(true));
    createWhenAbsent("isMiddleTips", rapidjson::Value(true));
    createWhenAbsent("isEndTips", rapidjson::Value(true));
    saveData();
}

double StatisticsMgr::getLastActivityStartTime() {
    return readDouble(m_localizeDoc, "/activity/lastStart").value_or(0.0);
}

int StatisticsMgr::getActivityAllCount() {
    return readInt(m_localizeDoc, "/activity/count").value_or(0);
}

int StatisticsMgr::getActivityId(int n) {
    return readInt(m_localizeDoc, activity(n, "id")).value_or(0);
}

int StatisticsMgr::getActivityLevel(int n) {
    return readInt(m_localizeDoc, activity(n, "level")).value_or(0);
}

double StatisticsMgr::getActivityEndTime(int n) {
    return readDouble(m_localizeDoc, activity(n, "endTime")).value_or(0.0);
}

void StatisticsMgr::setActivityLevel(int n, int level) {
    write(m_localizeDoc, activity(n, "level"), rapidjson::Value(level));
    saveData();
}

// Returns the number of the activity running now, or 0 when there is none; the number of
// activities opened so far comes from getActivityAllCount().
int StatisticsMgr::getActivityCount() {
    const double now = nimbo::Sta::getTimeSinceEpoch();
    const double lastStart = getLastActivityStartTime();
    const int count = getActivityAllCount();
    for (int n = 1; n <= count; ++n) {
        const double start = readDouble(m_localizeDoc, activity(n, "startTime")).value_or(0.0);
        const double end = getActivityEndTime(n);
        // setActivityStart() gives the newest entry an endTime equal to lastStart. The last
        // condition therefore rejects older weeks, even when the clock has been turned back into
        // one of them.
        if (start <= now && now <= end && end >= lastStart) {
            return n;
        }
    }
    return 0;
}

void StatisticsMgr::setBool(const std::string& pointer, bool value, bool save) {
    write(m_localizeDoc, pointer, rapidjson::Value(value));
    if (save) {
        saveData();
    }
}

// setActivityStart() stores true for a new entry and this stores false, which later openings leave
// alone. The middle and end tips work the same way.
void StatisticsMgr::setIsShowStartTips(int n) {
    setBool(activity(n, "isStartTips"), false, true);
}

void StatisticsMgr::setIsShowMiddleTips(int n) {
    setBool(activity(n, "isMiddleTips"), false, true);
}

void StatisticsMgr::setIsShowEndTips(int n) {
    setBool(activity(n, "isEndTips"), false, true);
}

bool StatisticsMgr::getIsShowStartTips(int n) {
    // An activity without an entry gives false, so the 0 that getActivityCount() returns for none
    // asks for no tip.
    return readBool(m_localizeDoc, activity(n, "isStartTips")).value_or(false);
}

bool StatisticsMgr::getIsShowMiddleTips(int n) {
    return readBool(m_localizeDoc, activity(n, "isMiddleTips")).value_or(false);
}

bool StatisticsMgr::getIsShowEndTips(int n) {
    return readBool(m_localizeDoc, activity(n, "isEndTips")).value_or(false);
}

// --- trophies -----------------------------------------------------------------------------------------

void StatisticsMgr::setIsGetTrophy(int year, int month, int day, int value) {
    const std::string pointer = getFormatString(year, month, day) + "/isGetTrophy";
    // The first value stored for a day stays: a later call with another value leaves it alone,
    // though the file is written either way.
    if (!nimbo::JsonUtil::contains(pointer, m_localizeDoc)) {
        write(m_localizeDoc, pointer, rapidjson::Value(value));
    }
    saveData();
}

int StatisticsMgr::getIsGetTrophy(int year, int month, int day) {
    return readInt(m_localizeDoc, getFormatString(year, month, day) + "/isGetTrophy").value_or(0);
}

long StatisticsMgr::localDateToUtcTime(long t, int hour, int minute, int second) {
    return calendar::localDateToUtcTime(t, hour, minute, second);
}
