/*
 * Implements the Android log functions by storing messages as records in one process-wide sink.
 * The printf-style entry points format their text and, like the plain one, end in
 * AndroidLogSink::write. A mutex guards the records and the echo flag; the delay and the counters
 * are atomic because write uses them outside that lock.
 */
#include "androidshim/AndroidLogSink.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "android/log.h"

namespace androidshim {
namespace {

struct Sink {
    std::mutex mutex;
    std::vector<AndroidLogRecord> records;
    bool echo = false;
    std::atomic<long long> delayMicros{0};
    // Threads inside write at this moment, including those sleeping or waiting for the mutex.
    std::atomic<int> writing{0};
    std::atomic<int> mostAtOnce{0};
};

Sink& sink() {
    // Never destroyed: threads may still log while the process exits.
    static Sink* instance = new Sink();
    return *instance;
}

const char* priorityName(int priority) {
    static const char* const kNames[] = {"?", "?", "V", "D", "I", "W", "E", "F", "S"};
    return priority >= 0 && priority <= ANDROID_LOG_SILENT ? kNames[priority] : "?";
}

}  // namespace

void AndroidLogSink::write(int priority, const char* tag, const char* text) {
    Sink& s = sink();
    const int atOnce = ++s.writing;
    // A failed exchange reloads `most`, so the loop ends once another thread has stored an equal
    // or higher count.
    for (int most = s.mostAtOnce.load();
         atOnce > most && !s.mostAtOnce.compare_exchange_weak(most, atOnce);) {
    }
    if (const long long delay = s.delayMicros.load(); delay > 0) {
        // Sleeps before taking the mutex, so that delayed writers overlap instead of queuing
        // behind each other.
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
    }
    // Lowers the count on every way out, even if storing the record throws. Declared before the
    // lock, it is destroyed after the mutex is released.
    struct Leave {
        std::atomic<int>& writing;
        ~Leave() { --writing; }
    } leave{s.writing};
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.push_back(AndroidLogRecord{priority, tag ? tag : "", text ? text : ""});
    if (s.echo) {
        std::fprintf(stderr, "[android %s/%s] %s\n", priorityName(priority), tag ? tag : "",
                     text ? text : "");
    }
}

std::vector<AndroidLogRecord> AndroidLogSink::records() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.records;
}

std::vector<AndroidLogRecord> AndroidLogSink::take() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<AndroidLogRecord> out;
    // Swapping under the lock means no record can slip in between reading and emptying.
    out.swap(s.records);
    return out;
}

void AndroidLogSink::clear() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.clear();
    // `writing` is left alone, since writers still inside will lower it themselves.
    s.mostAtOnce = 0;
}

void AndroidLogSink::setWriteDelay(std::chrono::microseconds delay) {
    sink().delayMicros = delay.count();
}

int AndroidLogSink::mostWritesAtOnce() {
    return sink().mostAtOnce.load();
}

void AndroidLogSink::setEcho(bool echo) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

}  // namespace androidshim

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    androidshim::AndroidLogSink::write(prio, tag, text);
    return 1;
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    // Measuring uses up a va_list, so it works on a copy and leaves `ap` for the real formatting.
    va_list copy;
    va_copy(copy, ap);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // The extra byte holds the terminator vsnprintf writes; the second resize drops it.
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, ap);
        text.resize(static_cast<size_t>(length));
    }
    androidshim::AndroidLogSink::write(prio, tag, text.c_str());
    // If formatting fails, an empty message has still been recorded and the result is 0.
    return length < 0 ? 0 : length;
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return n;
}
