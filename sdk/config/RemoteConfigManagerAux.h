#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/config/RemoteConfigItem.h"

namespace nimbo {

class RespondItem;

// The private half of the remote-configuration manager: the current record, loaded from the cache (or
// the packaged copy) at the first touch, and the fetch cycle that replaces it. Guarded as the app
// configuration's half is.
class RemoteConfigManagerAux {
public:
    using Callback = std::function<void(bool ok)>;

    static RemoteConfigManagerAux& getInstance();

    std::shared_ptr<const RemoteConfigItem> current() const;
    template <typename Reader>
    auto read(Reader reader) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return reader(*current_);
    }

    bool isUpToDate() const { return upToDate_.load(); }
    // A new fetch cycle: the retry count to 0, then one request.
    void startRemoteConfig(const Callback& callback);
    // One request, unless one is in flight (its callback is then never called).
    void requestRemoteConfig(const Callback& callback);

    RemoteConfigManagerAux(const RemoteConfigManagerAux&) = delete;
    RemoteConfigManagerAux& operator=(const RemoteConfigManagerAux&) = delete;

private:
    RemoteConfigManagerAux();
    void onReply(RespondItem& respond, const std::string& body, const Callback& callback);

    mutable std::mutex mutex_;
    std::shared_ptr<const RemoteConfigItem> current_;
    std::atomic<std::uint64_t> retryCount_{0};
    std::atomic<bool> upToDate_{false};
    std::atomic<bool> inFlight_{false};
    // This install's cache file holds the record the stored entity tag belongs to.
    std::atomic<bool> cacheLoaded_{false};
};

}  // namespace nimbo
