#include "sdk/config/AppConfigManagerAux.h"

#include <new>

#include "BuildSettings.h"
#include "sdk/config/AppConfigManager.h"
#include "sdk/config/ConfigCache.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemAppConfig.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/InstanceSlot.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {
namespace {

constexpr char kPlainCache[] = "appconfig.json";
constexpr char kRetryTimer[] = "requestAppConfig";

bool scrambledPlatform() {
    return DeviceInfoManager::getInstance()->getPlatform() == kPlatformAppStore;
}

}  // namespace

AppConfigManagerAux& AppConfigManagerAux::getInstance() {
    // Never destroyed: Java threads and the SDK loop read the record while the process exits.
    static auto* slot = new InstanceSlot<AppConfigManagerAux>("nimbo::AppConfigManagerAux");
    return *slot->get([](void* where) { new (where) AppConfigManagerAux(); },
                      [](AppConfigManagerAux* instance) { instance->~AppConfigManagerAux(); });
}

AppConfigManagerAux::AppConfigManagerAux() {
    FileManager* files = FileManager::getInstance();
    const std::string writable = files->getWritablePath();
    std::vector<ConfigCache::Candidate> candidates;
    if (scrambledPlatform()) {
        candidates.push_back({writable + buildsettings::appConfigCacheName, true});
    }
    candidates.push_back({writable + kPlainCache, false});
    candidates.push_back({files->getPackagePathForFile("Configs/JSON/appconfig.json"), false});
    size_t loaded = 0;
    current_ = ConfigCache::load<AppConfigItem>(candidates, &loaded);
    // Every candidate but the last (the packaged copy) is this install's cache.
    cacheLoaded_.store(loaded + 1 < candidates.size());
}

std::shared_ptr<const AppConfigItem> AppConfigManagerAux::current() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_;
}

void AppConfigManagerAux::install(std::shared_ptr<const AppConfigItem> item) {
    std::shared_ptr<const AppConfigItem> previous;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        previous = std::move(current_);
        current_ = std::move(item);
    }
    // The old record is freed here, outside the lock, unless a reader still holds it.
}

void AppConfigManagerAux::startCycle() {
    retryCount_.store(0);
    requestAppConfig();
}

void AppConfigManagerAux::requestAppConfig() {
    bool idle = false;
    if (!inFlight_.compare_exchange_strong(idle, true)) {
        return;
    }
    WebManager::getInstance()->sendAppConfigRequest(
        [this](RespondItem& respond, const std::string& body) { onReply(respond, body); },
        cacheLoaded_.load());
}

void AppConfigManagerAux::onReply(RespondItem& respond, const std::string& body) {
    inFlight_.store(false);
    auto& answer = static_cast<RespondItemAppConfig&>(respond);
    if (answer.getSuccess()) {
        retryCount_.store(0);
        upToDate_.store(true);
        if (!body.empty()) {
            install(std::make_shared<const AppConfigItem>(answer.getAppConfigItem()));
        }
        AppConfigManager::getInstance()->callback(true);
        if (!answer.getUseCache()) {
            writeCache(body, answer);
        }
        return;
    }
    AppConfigManager::getInstance()->callback(false);
    if (retryCount_.fetch_add(1) + 1 < static_cast<std::uint64_t>(kAppConfigRetryTimes)) {
        Schedule::getInstance()->schedule(
            [] {
                Schedule::getInstance()->unschedule(kRetryTimer);
                AppConfigManagerAux::getInstance().requestAppConfig();
            },
            kAppConfigRetryInterval, kRetryTimer);
    }
}

void AppConfigManagerAux::writeCache(const std::string& body, RespondItem& respond) {
    FileManager* files = FileManager::getInstance();
    const bool scrambled = scrambledPlatform();
    const std::string path =
        files->getWritablePath() + (scrambled ? std::string(buildsettings::appConfigCacheName) : kPlainCache);
    // The entity tag is kept only with the file it belongs to.
    const auto& answer = static_cast<const ConfigRespond&>(respond);
    addAsyncTask(
        [body, path, scrambled] {
            const std::string content =
                scrambled ? StringUtil::xorstr(body, SdkSettings::get().kS3EncryptedResKey) : body;
            return FileManager::getInstance()->writeStringToFile(content, path);
        },
        [this, url = answer.getUrl(), etag = answer.getETag()](bool written) {
            if (!written) {
                Error::handleError(Error::FileSystemError, "AppConfigManagerAux", "writeStringToFile failed");
                return;
            }
            WebManager::storeETag(url, etag);
            cacheLoaded_.store(true);
        });
}

}  // namespace nimbo
