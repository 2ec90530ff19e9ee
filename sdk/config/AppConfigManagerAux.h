#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/config/AppConfigItem.h"

namespace nimbo {

class RespondItem;

// The private half of the app-configuration manager: the current record, loaded from the cache (or
// the packaged copy) on the thread that first touches it, and the fetch cycle that replaces it. The
// record is published whole (readers keep the snapshot they took); the retry count and the flags are
// atomics, so a restart on a Java thread and a reply on the SDK loop see each other's writes and a
// restart that meets a request in flight sends nothing.
class AppConfigManagerAux {
public:
    static AppConfigManagerAux& getInstance();

    std::shared_ptr<const AppConfigItem> current() const;
    // Runs `reader` on the current record under the lock that guards its replacement: for lookups
    // that must not take a reference count on every call.
    template <typename Reader>
    auto read(Reader reader) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return reader(*current_);
    }
    // Replaces the current record.
    void install(std::shared_ptr<const AppConfigItem> item);

    bool isUpToDate() const { return upToDate_.load(); }
    // A new fetch cycle: the retry count to 0, then one request.
    void startCycle();
    // One request, unless one is in flight.
    void requestAppConfig();

    AppConfigManagerAux(const AppConfigManagerAux&) = delete;
    AppConfigManagerAux& operator=(const AppConfigManagerAux&) = delete;

private:
    AppConfigManagerAux();
    void onReply(RespondItem& respond, const std::string& body);
    void writeCache(const std::string& body, RespondItem& respond);

    mutable std::mutex mutex_;
    std::shared_ptr<const AppConfigItem> current_;
    std::atomic<std::uint64_t> retryCount_{0};
    std::atomic<bool> upToDate_{false};
    std::atomic<bool> inFlight_{false};
    // This install's cache file holds the record the stored entity tag belongs to.
    std::atomic<bool> cacheLoaded_{false};
};

}  // namespace nimbo
