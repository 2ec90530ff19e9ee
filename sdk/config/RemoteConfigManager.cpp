#include "sdk/config/RemoteConfigManager.h"

#include <algorithm>
#include <cstdint>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RemoteConfigManagerAux.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/TimeManager.h"
#include "sdk/core/UserDefaultManager.h"

namespace nimbo {
namespace {

// The app's version is older than `oldest`, or equals one of `listed` character for character.
bool gated(const std::string& appVersion, const std::string& oldest, const std::vector<std::string>& listed) {
    return StringUtil::currentIsGreaterVersion(appVersion, oldest) == -1 ||
           std::find(listed.begin(), listed.end(), appVersion) != listed.end();
}

}  // namespace

std::shared_ptr<const RemoteConfigItem> RemoteConfigManager::getRemoteConfigItem() const {
    return RemoteConfigManagerAux::getInstance().current();
}

void RemoteConfigManager::startRemoteConfig(std::function<void(bool)> callback) {
    Schedule::getInstance()->performFunctionInMainThread([callback = std::move(callback)] {
        RemoteConfigManagerAux::getInstance().startRemoteConfig(callback);
        TimeManager* time = TimeManager::getInstance();
        time->start();
        time->setRestartCallback("RemoteConfig", kRemoteConfigRestartInterval, [callback] {
            RemoteConfigManagerAux::getInstance().startRemoteConfig(callback);
        });
    });
}

bool RemoteConfigManager::isUpToDate() const {
    return RemoteConfigManagerAux::getInstance().isUpToDate();
}

bool RemoteConfigManager::needUpdate() {
    const std::string appVersion = DeviceInfoManager::getInstance()->getAppVersion();
    const auto record = getRemoteConfigItem();
    return gated(appVersion, record->getMinVersion(), record->getMinVersions());
}

bool RemoteConfigManager::isMandatory() {
    if (!needUpdate()) {
        return false;
    }
    const std::string appVersion = DeviceInfoManager::getInstance()->getAppVersion();
    const auto record = getRemoteConfigItem();
    return gated(appVersion, record->getMandatoryVersion(), record->getMandatoryVersions());
}

std::string RemoteConfigManager::getLastestVersion() {
    return getRemoteConfigItem()->getLastestVersion();
}

std::string RemoteConfigManager::getLastestUrl() {
    return getRemoteConfigItem()->getLastestUrl();
}

bool RemoteConfigManager::isShow() {
    const std::int64_t opens = UserDefaultManager::getInstance()->getIntegerForKey("sta_playtimes", 0);
    const std::int64_t prompts = getRemoteConfigItem()->getUpdatePrompts();
    if (prompts < 0) {
        return false;
    }
    // In 64 bits: the largest count of prompts does not overflow.
    return (opens - 1) % (prompts + 1) == 0;
}

}  // namespace nimbo
