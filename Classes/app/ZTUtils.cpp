#include "app/ZTUtils.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "BuildSettings.h"
#include "app/SafeNumbers.h"
#include "bridge/QXPlugin.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "sdk/core/Clock.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"

namespace {

std::string unscrambled(std::string text, bool scrambled) {
    return scrambled ? nimbo::StringUtil::xorstr(text, buildsettings::kS3EncryptedResKey) : text;
}

// Length-counted: scrambled files may hold NUL bytes, and so may a text unscrambled with a wrong key.
rapidjson::Document parse(const std::string& text, std::string* error = nullptr) {
    rapidjson::Document document;
    engine::Json::parse(document, text, error);
    return document;
}

std::string lowered(const std::string& text) {
    return nimbo::StringUtil::tolower(text.c_str());
}

// The label's own size against the room it has, at scale 1 first.
void fitScale(engine::Node* label, float size, float room) {
    if (size >= room && size > 0.0f) {
        label->setScale(room / size);
    }
}

}  // namespace

rapidjson::Document ZTUtils::GetJsonData(const std::string& path, bool scrambled) {
    // A missing file reads as "" (the file utilities log that) and fails to parse below.
    const std::string text = engine::FileUtils::getInstance()->readText(path);
    std::string error;
    rapidjson::Document document = parse(unscrambled(text, scrambled), &error);
    if (document.HasParseError() && !text.empty()) {
        engine::Log::warning("%s%s does not parse as JSON (%s)", path.c_str(),
                             scrambled ? " (scrambled)" : "", error.c_str());
    }
    return document;
}

rapidjson::Document ZTUtils::GetJsonDataFromStr(std::string text, bool scrambled) {
    return parse(unscrambled(std::move(text), scrambled));
}

std::string ZTUtils::GetJsonString(const rapidjson::Value& value, bool scramble) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    if (!value.Accept(writer)) {
        // The writer stops at a number JSON cannot hold (an infinity or NaN) and leaves cut-off text.
        engine::Log::error("ZTUtils: a JSON value holds a number that is not finite; no text is made");
        return std::string();
    }
    return unscrambled(std::string(buffer.GetString(), buffer.GetSize()), scramble);
}

int ZTUtils::randomIndex(const std::vector<int>& weights) {
    // The total may pass the int range on a table of huge weights; the draw stays within it.
    int64_t sum = 0;
    for (int weight : weights) {
        sum += weight;
    }
    if (sum < 1) {
        return 0;
    }
    const int32_t r =
        engine::Random::getInstance()->intInRange(1, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            running += weights[i];
            if (running >= r) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

int ZTUtils::randomIndex(const int* weights, int count) {
    if (weights == nullptr || count < 1) {
        return randomIndex(std::vector<int>());
    }
    return randomIndex(std::vector<int>(weights, weights + count));
}

int ZTUtils::randomIndex(int* weights, int count) {
    return randomIndex(static_cast<const int*>(weights), count);
}

bool ZTUtils::IsSameDay(double t1, double t2) {
    const nimbo::Sta::Date a = nimbo::Sta::localDate(safenumbers::toSeconds(t1));
    const nimbo::Sta::Date b = nimbo::Sta::localDate(safenumbers::toSeconds(t2));
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

long ZTUtils::LocalDateToTimeStamp(int year, int month, int day, int hour, int minute, int second) {
    const std::time_t now = static_cast<std::time_t>(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The date's own daylight-saving state, not today's: a winter midnight computed in summer would
    // otherwise come out an hour early.
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

int ZTUtils::GetTodayRemainSeconds() {
    const nimbo::Sta::Date now =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    return 86400 - now.hour * 3600 - now.minute * 60 - now.second;
}

void ZTUtils::ScaleLabel(engine::Node* label, float width) {
    if (label == nullptr) {
        return;
    }
    label->setScale(1.0f);
    fitScale(label, label->getContentSize().width, width);
}

void ZTUtils::ScaleLabelH(engine::Node* label, float height) {
    if (label == nullptr) {
        return;
    }
    label->setScale(1.0f);
    fitScale(label, label->getContentSize().height, height);
}

float ZTUtils::GetSafeHeightTop() {
    if (!QXPlugin::isIphoneX()) {
        return 0.0f;
    }
    engine::Director* director = engine::Director::getInstance();
    return director->getVisibleSize().height - director->getSafeAreaRect().getMaxY();
}

bool ZTUtils::IsStartWith(const std::string& text, const std::string& prefix, bool ignoreCase) {
    if (text.size() < prefix.size()) {
        return false;
    }
    const std::string head = text.substr(0, prefix.size());
    return ignoreCase ? lowered(head) == lowered(prefix) : head == prefix;
}

bool ZTUtils::IsEndWith(const std::string& text, const std::string& suffix, bool ignoreCase) {
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string tail = text.substr(text.size() - suffix.size());
    return ignoreCase ? lowered(tail) == lowered(suffix) : tail == suffix;
}

void ZTUtils::SplitString(const std::string& text, std::vector<std::string>& out,
                          const std::string& delimiter) {
    if (delimiter.empty()) {
        // No piece boundary can be found: the text is one piece.
        if (!text.empty()) {
            out.push_back(text);
        }
        return;
    }
    size_t start = 0;
    for (size_t found = text.find(delimiter); found != std::string::npos;
         found = text.find(delimiter, start)) {
        out.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    if (start < text.size()) {
        out.push_back(text.substr(start));
    }
}

std::string ZTUtils::DeleteSubString(const std::string& text, const std::string& sub) {
    if (sub.empty()) {
        return text;
    }
    std::string out;
    size_t start = 0;
    for (size_t found = text.find(sub); found != std::string::npos; found = text.find(sub, start)) {
        out.append(text, start, found - start);
        start = found + sub.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

bool ZTUtils::IsNumberContainDigit(int number, int digit) {
    if (digit < 0 || digit > 9) {
        return false;
    }
    // Widened first: the magnitude of INT_MIN has no int.
    const std::string decimal = std::to_string(std::llabs(static_cast<long long>(number)));
    return decimal.find(static_cast<char>('0' + digit)) != std::string::npos;
}

float ZTUtils::GetLinearValue(float x0, float y0, float x1, float y1, float x, bool clamp) {
    float y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    if (clamp) {
        y = std::min(std::max(y, std::min(y0, y1)), std::max(y0, y1));
    }
    return y;
}

int64_t ZTUtils::GetTimeSinceEpoch(TimePrecision precision) {
    // The game clock, which tests and the desktop host can move.
    const auto since = std::chrono::microseconds(nimbo::Clock::deviceMicros());
    switch (precision) {
        case TimePrecision::Seconds:
            return std::chrono::duration_cast<std::chrono::seconds>(since).count();
        case TimePrecision::Milliseconds:
            return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
        case TimePrecision::Microseconds:
            return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
        case TimePrecision::Nanoseconds:
            return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    }
    return 0;
}

std::string ZTUtils::GetTimeString(int seconds, bool withHours) {
    seconds = std::max(seconds, 0);
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    char text[32];
    if (seconds >= 3600 || withHours) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    }
    return text;
}

std::string ZTUtils::GetScoreString(int number, bool whole) {
    if (number < 10000) {
        return std::to_string(number);
    }
    double divisor = 1e3;
    char suffix = 'K';
    if (number > 999999999) {
        divisor = 1e9;
        suffix = 'B';
    } else if (number > 999999) {
        divisor = 1e6;
        suffix = 'M';
    }
    char text[32];
    if (whole) {
        std::snprintf(text, sizeof text, "%d%c", static_cast<int>(number / divisor), suffix);
    } else {
        std::snprintf(text, sizeof text, "%.2f%c", number / divisor, suffix);
    }
    return text;
}

float ZTUtils::GetRatioFactor(float a, float b, float c) {
    constexpr float kWide = 1.7777778f;         // 16:9
    constexpr float kSquareSpan = 0.44444442f;  // down to 4:3
    constexpr float kTallSpan = 0.38755548f;    // up to 1624:750
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (window.width <= 0.0f) {
        return b;
    }
    const float ratio = window.height / window.width;
    if (ratio < kWide) {
        return GetLinearValue(kWide, b, kWide - kSquareSpan, a, ratio, true);
    }
    return GetLinearValue(kWide, b, kWide + kTallSpan, c, ratio, true);
}
