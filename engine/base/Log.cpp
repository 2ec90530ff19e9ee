/*
 * Turns printf-style calls into records and appends them to one mutex-guarded list in memory,
 * echoing each to stderr unless that is turned off. The variadic entry points gather their
 * arguments and go through formatV to write, which does the appending. Functions that touch the
 * sink take its lock themselves, and the mutex is not recursive, so none of them may call another
 * while holding it. The reset registered here belongs to the Records stage.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/ProcessState.h"

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    std::vector<LogRecord> records;
    // The variable's presence decides, not its value: set to "0", or to nothing, it still silences
    // the echo.
    bool echo = std::getenv("PUZZLE_LOG_QUIET") == nullptr;
};

Sink& sink() {
    // Never destroyed: threads may still log while the process exits.
    static Sink* instance = new Sink();
    return *instance;
}

// Empties the sink in place and reads the environment again, so an earlier setEcho() does not
// outlast a reset.
[[maybe_unused]] const bool kRegistered = ProcessState::add("engine::Log", ProcessState::Stage::Records, [] {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.clear();
    s.echo = std::getenv("PUZZLE_LOG_QUIET") == nullptr;
});

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

// Formats twice: the first pass only measures, the second fills a buffer of that size. "abc"
// measures 3, the buffer grows to 4 for the terminating zero that vsnprintf writes, then shrinks
// back to 3.
void Log::formatV(LogLevel level, const char* tag, const char* format, va_list args) {
    va_list copy;
    // vsnprintf uses up the list it is given, so the measuring pass works on a copy and leaves
    // args for the second.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // A negative length means formatting failed. That case, like an empty result, still logs a
    // record, with empty text.
    if (length > 0) {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    write(level, tag ? tag : "", std::move(text));
}

void Log::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    formatV(LogLevel::Info, "", format, args);
    va_end(args);
}

void Log::warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    formatV(LogLevel::Warning, "", format, args);
    va_end(args);
}

void Log::error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    formatV(LogLevel::Error, "", format, args);
    va_end(args);
}

void Log::tagged(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    formatV(level, tag, format, args);
    va_end(args);
}

void Log::write(LogLevel level, std::string tag, std::string text) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The echo comes before push_back, which moves the tag and text away. Holding the lock across
    // both keeps stderr in the order of the records. A warning tagged "net" prints as "[W net]
    // lost", an untagged one as "[W] lost".
    if (s.echo) {
        std::fprintf(stderr, "[%s%s%s] %s\n", levelName(level), tag.empty() ? "" : " ", tag.c_str(),
                     text.c_str());
    }
    s.records.push_back(LogRecord{level, std::move(tag), std::move(text)});
}

// Execution goes on after a failure, so a caller that cannot continue must branch on the result.
bool Log::check(bool condition, const char* where, const char* what) {
    if (!condition) {
        tagged(LogLevel::Error, "assert", "%s: %s", where, what);
    }
    return condition;
}

std::vector<LogRecord> Log::records() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.records;
}

std::vector<LogRecord> Log::take() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<LogRecord> out;
    // Reading and emptying happen under one lock; records() followed by clear() could lose a line
    // logged between the two.
    out.swap(s.records);
    return out;
}

void Log::clear() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.clear();
}

void Log::setEcho(bool echo) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

size_t Log::count(const std::string& text) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (const LogRecord& r : s.records) {
        // The whole text must match; the level and tag are ignored, and a substring does not
        // count.
        if (r.text == text) {
            ++n;
        }
    }
    return n;
}

}  // namespace engine
