#include "sdk/core/ProcessState.h"

#include <algorithm>
#include <mutex>

namespace nimbo {
namespace {

struct Registration {
    std::string name;
    ProcessState::Stage stage;
    std::function<void()> reset;
    ProcessState::Inspect live;
};

std::mutex& registryMutex() {
    static std::mutex* instance = new std::mutex();
    return *instance;
}

// Never destroyed: registrations come from static initialisers (and first uses on any thread).
std::vector<Registration>& registrations() {
    static auto* instance = new std::vector<Registration>();
    return *instance;
}

std::vector<Registration> inResetOrder() {
    std::vector<Registration> all;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        all.assign(registrations().rbegin(), registrations().rend());
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Registration& a, const Registration& b) { return a.stage < b.stage; });
    return all;
}

}  // namespace

bool ProcessState::add(const char* name, Stage stage, std::function<void()> reset, Inspect live) {
    std::lock_guard<std::mutex> lock(registryMutex());
    registrations().push_back(Registration{name, stage, std::move(reset), std::move(live)});
    return true;
}

void ProcessState::reset(Stage first, Stage last) {
    for (const Registration& r : inResetOrder()) {
        if (r.stage >= first && r.stage <= last && r.reset) {
            r.reset();
        }
    }
}

std::vector<std::string> ProcessState::leftovers() {
    std::vector<std::string> lines;
    for (const Registration& r : inResetOrder()) {
        if (!r.live) {
            continue;
        }
        std::vector<std::string> own;
        r.live(own);
        for (const std::string& line : own) {
            lines.push_back(r.name + ": " + line);
        }
    }
    return lines;
}

}  // namespace nimbo
