#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace androidshim {

struct AndroidLogRecord {
    int priority;
    std::string tag;
    std::string text;
};

// What the native code wrote to the Android log, for tests and the desktop host. Separate from the
// engine's log: tests assert on both.
class AndroidLogSink {
public:
    static std::vector<AndroidLogRecord> records();
    static std::vector<AndroidLogRecord> take();
    static void clear();
    // Echo every record to stderr as it is written (off by default; the desktop host turns it on).
    static void setEcho(bool echo);
    static void write(int priority, const char* tag, const char* text);

    // Test seam: each write first waits this long, so that writers a caller does not keep apart are
    // seen in the log at the same time; the most writes ever in progress at once (since clear()).
    static void setWriteDelay(std::chrono::microseconds delay);
    static int mostWritesAtOnce();
};

}  // namespace androidshim
