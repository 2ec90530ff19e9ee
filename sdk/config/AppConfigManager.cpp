#include "sdk/config/AppConfigManager.h"

#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/TimeManager.h"

namespace nimbo {

AppConfigManager::CacheCallback AppConfigManager::getCacheCallback() const {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    return cacheCallback_;
}

void AppConfigManager::setCacheCallback(const CacheCallback& callback) {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    cacheCallback_ = callback;
}

std::shared_ptr<const AppConfigItem> AppConfigManager::getAppConfigItem() const {
    return AppConfigManagerAux::getInstance().current();
}

void AppConfigManager::startAppConfig() {
    Schedule::getInstance()->performFunctionInMainThread([] {
        AppConfigManagerAux::getInstance().startCycle();
        // The restarts need the time manager's sleep and wake hooks.
        TimeManager* time = TimeManager::getInstance();
        time->start();
        time->setRestartCallback("AppConfig", kAppConfigRestartInterval,
                                 [] { AppConfigManagerAux::getInstance().startCycle(); });
    });
}

bool AppConfigManager::isUpToDate() const {
    return AppConfigManagerAux::getInstance().isUpToDate();
}

void AppConfigManager::callback(bool ok) {
    const CacheCallback copy = getCacheCallback();
    if (copy) {
        copy(ok);
    }
}

}  // namespace nimbo
