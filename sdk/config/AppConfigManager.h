#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "sdk/config/AppConfigItem.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The app-configuration manager: the current record and the fetch that brings it up to date. The
// record is a snapshot that stays whole while a newer one replaces it. Callable from any thread.
class AppConfigManager : public Singleton<AppConfigManager> {
public:
    using CacheCallback = std::function<void(bool ok)>;

    CacheCallback getCacheCallback() const;
    // Heard after every completed app-configuration request, with its outcome.
    void setCacheCallback(const CacheCallback& callback);
    // The current record (loaded from the cache or the package at the first touch).
    std::shared_ptr<const AppConfigItem> getAppConfigItem() const;

    // Posts the start of a fetch cycle to the SDK loop and returns at once.
    void startAppConfig();
    bool isUpToDate() const;
    // Calls the cache callback, when one is installed, outside the lock that guards it.
    void callback(bool ok);

private:
    friend class Singleton<AppConfigManager>;
    AppConfigManager() = default;

    mutable std::mutex callbackMutex_;
    CacheCallback cacheCallback_;
};

}  // namespace nimbo
