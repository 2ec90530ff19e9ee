#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string tag;
    std::string text;
};

// The engine's log: printf-style lines with a level and a tag, written to one thread-safe sink that
// tests read back. Data never goes into the format string: callers pass it as arguments.
class Log {
public:
    static void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void tagged(LogLevel level, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void formatV(LogLevel level, const char* tag, const char* format, va_list args)
        __attribute__((format(printf, 3, 0)));
    static void write(LogLevel level, std::string tag, std::string text);

    // "Logs and continues": one error line naming where the check failed. Returns the condition.
    static bool check(bool condition, const char* where, const char* what);

    static std::vector<LogRecord> records();
    static std::vector<LogRecord> take();
    static void clear();
    // Whether lines are also written to stderr (on by default, so a failing test shows its log).
    static void setEcho(bool echo);
    static size_t count(const std::string& text);
};

}  // namespace engine
