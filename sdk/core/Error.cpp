/*
 * Holds an error's domain, event and reason, and separately reports errors to one process-wide
 * callback. A report is logged, given a name and, for network errors, a country prefix on the
 * calling thread, then queued through the schedule so that the callback runs on the main thread.
 * The callback and the cached country share one mutex, which is released before calls to the
 * device manager or the callback.
 */
#include "sdk/core/Error.h"

#include <mutex>
#include <optional>

#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

// Indexed by the numeric value of the domain, so the order here has to follow the enumeration.
constexpr const char* kDomainNames[] = {
    "NoError",         "Undefine",      "JsonError",         "NetworkError",
    "FileSystemError", "DatabaseError", "ServerReturnError", "StoreError",
};
constexpr int kDomainCount = static_cast<int>(sizeof kDomainNames / sizeof kDomainNames[0]);

struct Reporter {
    std::mutex mutex;
    Error::Callback callback;
    // No value means not asked yet; an empty string is an answer and is not asked for again until
    // a reset.
    std::optional<std::string> country;
};

Reporter& reporter() {
    // Never destroyed: any thread may report while the process exits.
    static Reporter* instance = new Reporter();
    return *instance;
}

// The country is asked for once per process, at the first report that needs it.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::Error", ProcessState::Stage::Registries, [] {
        Reporter& r = reporter();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.callback = nullptr;
        r.country.reset();
    });

}  // namespace

Error::Error(Domain domain, std::string event, std::string reason)
    : domain_(domain), event_(std::move(event)), reason_(std::move(reason)) {}

Error::Domain Error::getErrorDomain() const {
    return domain_;
}

void Error::setErrorDomain(Domain domain) {
    domain_ = domain;
}

const std::string& Error::getEvent() const {
    return event_;
}

void Error::setEvent(const std::string& event) {
    event_ = event;
}

const std::string& Error::getReason() const {
    return reason_;
}

void Error::setReason(const std::string& reason) {
    reason_ = reason;
}

// Takes a plain int and checks its range: 7 gives "StoreError", while -1 or 8 gives the name at
// Undefine.
const char* Error::domainName(int domain) {
    return domain >= 0 && domain < kDomainCount ? kDomainNames[domain] : kDomainNames[Undefine];
}

void Error::setCallback(Callback callback) {
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.callback = std::move(callback);
}

void Error::handleError(Domain domain, const std::string& event, const std::string& reason) {
    Console::log("Error: domain %d, event %s, reason %s", static_cast<int>(domain), event.c_str(),
                 reason.c_str());
    Reporter& r = reporter();
    std::optional<std::string> country;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        // Without a callback the report ends here, before the country is asked for.
        if (!r.callback) {
            return;
        }
        country = r.country;
    }
    if (!country) {
        // Asked outside the lock: the answer comes from the Java side.
        std::string asked = DeviceInfoManager::getInstance()->getCountry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Two first reports may both have asked; the answer stored first is kept and used by both.
        if (!r.country) {
            r.country = std::move(asked);
        }
        country = r.country;
    }
    std::string name = std::string("NBError_") + domainName(domain);
    std::string delivered = reason;
    // A two-letter country goes in front of the reason: "us" and "timeout" become "us|timeout".
    // With any other length, or in another domain, the reason is delivered unchanged.
    if (domain == NetworkError && country->size() == 2) {
        delivered = *country + "|" + reason;
    }
    Schedule::getInstance()->performFunctionInMainThread(
        [name = std::move(name), event, delivered = std::move(delivered)] {
            // The callback is read when the task runs, not when it is queued, so one replaced or
            // removed in between takes effect for reports already waiting. Calling the copy
            // outside the lock lets it report an error or call setCallback itself without
            // deadlock.
            Callback callback;
            {
                Reporter& current = reporter();
                std::lock_guard<std::mutex> lock(current.mutex);
                callback = current.callback;
            }
            if (callback) {
                callback(name, event, delivered);
            }
        });
}

}  // namespace nimbo
