/*
 * Formats printf-style lines and passes them to an installed listener or to the Android log. Both
 * routes share one formatter but not a lock: routine lines go through a slot in which a mutex and
 * an atomic flag guard the listener, while debug lines take turns on a mutex of their own. A
 * process-state reset empties the slot.
 */
#include "sdk/core/Console.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include <android/log.h>

#include "sdk/core/ProcessState.h"

namespace nimbo {
namespace {

std::mutex& consoleMutex() {
    static std::mutex* instance = new std::mutex();
    return *instance;
}

struct ListenerSlot {
    std::mutex mutex;
    std::shared_ptr<const Console::Listener> listener;
    // Lets log return without taking the mutex while nobody listens; setListener updates it
    // together with the pointer.
    std::atomic<bool> installed{false};
};

ListenerSlot& listenerSlot() {
    // Never destroyed: SDK threads log while the process exits.
    static ListenerSlot* instance = new ListenerSlot();
    return *instance;
}

[[maybe_unused]] const bool kRegistered = ProcessState::add("nimbo::Console", ProcessState::Stage::Registries,
                                                            [] { Console::setListener(nullptr); });

__attribute__((format(printf, 1, 0))) std::string formatLine(const char* format, va_list args) {
    va_list again;
    // The first vsnprintf only measures, but it uses up args, so the second pass needs its own
    // copy. For "n=%d" with 42 it returns 4, and the second call gets size 5 to fit the
    // terminator. A negative length (a formatting error) yields an empty line.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string line;
    if (length > 0) {
        line.assign(static_cast<size_t>(length), '\0');
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    va_end(again);
    return line;
}

}  // namespace

void Console::log(const char* format, ...) {
    ListenerSlot& slot = listenerSlot();
    if (!format || !slot.installed.load(std::memory_order_acquire)) {
        return;
    }
    // The shared copy keeps the function alive if setListener replaces it meanwhile, so a removed
    // listener may still receive a line. It is called after the lock is released and may itself
    // log.
    std::shared_ptr<const Listener> listener;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        listener = slot.listener;
    }
    if (!listener) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    (*listener)(line);
}

void Console::setListener(Listener listener) {
    ListenerSlot& slot = listenerSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.listener = listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
    slot.installed.store(slot.listener != nullptr, std::memory_order_release);
}

void Console::_log(const char* format, ...) {
    if (!format) {
        return;
    }
    // Formatted and written under one lock, so that lines of two threads never interleave.
    std::lock_guard<std::mutex> lock(consoleMutex());
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    __android_log_write(ANDROID_LOG_DEBUG, "NimboShow", line.c_str());
}

}  // namespace nimbo
