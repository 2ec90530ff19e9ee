#include "sdk/core/Console.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include <android/log.h>

namespace nimbo {
namespace {

std::mutex& consoleMutex() {
    static std::mutex* instance = new std::mutex();
    return *instance;
}

}  // namespace

void Console::log(const char* /*format*/, ...) {}

void Console::_log(const char* format, ...) {
    if (!format) {
        return;
    }
    // Formatted and written under one lock, so that lines of two threads never interleave.
    std::lock_guard<std::mutex> lock(consoleMutex());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string line;
    if (length > 0) {
        line.assign(static_cast<size_t>(length), '\0');
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    va_end(again);
    __android_log_write(ANDROID_LOG_DEBUG, "NimboShow", line.c_str());
}

}  // namespace nimbo
