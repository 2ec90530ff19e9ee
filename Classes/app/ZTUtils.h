#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine {
class Node;
}

// Units of `ZTUtils::GetTimeSinceEpoch`.
enum class TimePrecision { Seconds = 0, Milliseconds = 1, Microseconds = 2, Nanoseconds = 3 };

// Static helpers without state: JSON documents from assets and texts (scrambled ones with the
// resource key of the build settings), weighted random choice, calendar days, label fitting, and small
// text, number and time tools.
class ZTUtils {
public:
    // JSON.
    // The parsed file (found through the engine's file search). A file that is missing, unscrambled
    // with the wrong key or otherwise not JSON gives a null document that still reports its parse
    // error; the caller tests for the type it expects before reading.
    static rapidjson::Document GetJsonData(const std::string& path, bool scrambled);
    static rapidjson::Document GetJsonDataFromStr(std::string text, bool scrambled);
    // Compact JSON text, scrambled when asked so that GetJsonDataFromStr(.., true) reads it back; ""
    // with an error line when the value holds a number JSON cannot write (an infinity or NaN).
    static std::string GetJsonString(const rapidjson::Value& value, bool scramble);

    // An index drawn with probability proportional to its weight, from the engine's shared random
    // source. Weights of 0 or below are never chosen; without a total of at least 1 the answer is 0,
    // and nothing is drawn.
    static int randomIndex(const std::vector<int>& weights);
    static int randomIndex(const int* weights, int count);
    static int randomIndex(int* weights, int count);

    // Calendar days, in local time.
    static bool IsSameDay(double t1, double t2);
    // Seconds since the epoch of a local date and time (month 1 to 12); fields out of range roll over.
    static long LocalDateToTimeStamp(int year, int month, int day, int hour, int minute, int second);
    // Seconds from the game clock's now to the end of the local day.
    static int GetTodayRemainSeconds();

    // Labels: shrink uniformly so that the width (or height) fits, never grow past scale 1.
    static void ScaleLabel(engine::Node* label, float width);
    static void ScaleLabelH(engine::Node* label, float height);
    // The top inset of a screen with a cut-out, else 0.
    static float GetSafeHeightTop();

    // Texts.
    static bool IsStartWith(const std::string& text, const std::string& prefix, bool ignoreCase);
    static bool IsEndWith(const std::string& text, const std::string& suffix, bool ignoreCase);
    // Appends the pieces between delimiters to out (not cleared): inner empty pieces are kept, an empty
    // last piece is dropped.
    static void SplitString(const std::string& text, std::vector<std::string>& out,
                            const std::string& delimiter);
    static std::string DeleteSubString(const std::string& text, const std::string& sub);
    static bool IsNumberContainDigit(int number, int digit);

    // Numbers and time.
    static float GetLinearValue(float x0, float y0, float x1, float y1, float x, bool clamp);
    // The system clock in the chosen unit.
    static int64_t GetTimeSinceEpoch(TimePrecision precision);
    // "mm:ss", or "h:mm:ss" from one hour on or when asked; every field at least two digits.
    static std::string GetTimeString(int seconds, bool withHours);
    // Plain below 10,000, else in thousands, millions or billions with a K, M or B ("%.2fK" or "%dK").
    static std::string GetScoreString(int number, bool whole);
    // b on a 16:9 window, moving toward a as the window gets squarer (4:3) and toward c as it gets
    // taller (1624:750).
    static float GetRatioFactor(float a, float b, float c);
};
