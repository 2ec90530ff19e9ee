/*
 * Keeps a process-wide list of named reset and inspection callbacks and runs them in stage order.
 * Registrations are appended under a lock; everything that reads them works on a sorted copy from
 * ordered(). The lock is therefore free while callbacks run, and a callback may register something
 * itself without deadlock. Such a late entry is not in the copy and waits for the next call.
 */
#include "engine/base/ProcessState.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// Either callback may be empty: reset() and leftovers() test before calling.
struct Entry {
    std::string name;
    ProcessState::Stage stage;
    std::function<void()> reset;
    ProcessState::Inspect live;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Registry& registry() {
    // Never destroyed: registrations come from static initialisers in any order, and state goes on
    // being used while the process exits.
    static Registry* instance = new Registry();
    return *instance;
}

// The entries of the stages, in the order their resets run.
std::vector<Entry> ordered(ProcessState::Stage first, ProcessState::Stage last) {
    std::vector<Entry> entries;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        entries = registry().entries;
    }
    // Reversing first and then sorting stably puts the latest registration first within its stage.
    // Added as A (Managers), B (Services), C (Managers), the list becomes C, B, A and then C, A,
    // B.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stage < b.stage; });
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.stage < first || e.stage > last; }),
                  entries.end());
    return entries;
}

}  // namespace

// Entries are not removed or checked for duplicate names, so whatever the callbacks capture must
// stay valid for later resets. The name must not be null, as it becomes a std::string.
bool ProcessState::add(const char* name, Stage stage, std::function<void()> reset, Inspect live) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().entries.push_back(Entry{name, stage, std::move(reset), std::move(live)});
    return true;
}

void ProcessState::reset(Stage first, Stage last) {
    const std::vector<Entry> entries = ordered(first, last);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].reset) {
            entries[i].reset();
        }
        // What a stage let go of is gone before the next stage starts.
        if (i + 1 == entries.size() || entries[i + 1].stage != entries[i].stage) {
            // Runs once after the last entry of each stage present in the list. The size test
            // comes first in the condition, so the last entry does not look past the end.
            AutoreleasePool::getInstance().drain();
        }
    }
}

std::vector<std::string> ProcessState::leftovers() {
    std::vector<std::string> lines;
    for (const Entry& entry : ordered(Stage::Scenes, Stage::Records)) {
        if (!entry.live) {
            continue;
        }
        std::vector<std::string> own;
        entry.live(own);
        for (std::string& line : own) {
            // An inspector named "Timers" that appends "a" and "b" yields "Timers: a" and "Timers:
            // b".
            lines.push_back(entry.name + ": " + line);
        }
    }
    return lines;
}

std::vector<std::string> ProcessState::names() {
    std::vector<std::string> names;
    for (const Entry& entry : ordered(Stage::Scenes, Stage::Records)) {
        names.push_back(entry.name);
    }
    return names;
}

void unscheduleEverythingOf(const void* target) {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(target);
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free. The returned string is built
    // before the buffer is freed; on failure the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace engine
