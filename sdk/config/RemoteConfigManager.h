#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/config/RemoteConfigItem.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The remote-configuration manager: the current record, its fetch, and the app's update gate read
// from it on the caller's thread. Callable from any thread.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    std::shared_ptr<const RemoteConfigItem> getRemoteConfigItem() const;
    // Posts the start of a fetch cycle to the SDK loop and returns at once; the callback hears true
    // after a successful request and nothing after a failed one.
    void startRemoteConfig(std::function<void(bool)> callback);
    bool isUpToDate() const;

    // The app is older than the oldest version that should update, or is one of the listed versions.
    bool needUpdate();
    // The same against the versions that must update, and only when an update is needed at all.
    bool isMandatory();
    std::string getLastestVersion();
    std::string getLastestUrl();
    // The prompt is due at this launch: every (update prompts + 1)-th app open, from the first.
    bool isShow();

private:
    friend class Singleton<RemoteConfigManager>;
    RemoteConfigManager() = default;
};

}  // namespace nimbo
