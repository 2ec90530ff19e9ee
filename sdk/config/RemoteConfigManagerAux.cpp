#include "sdk/config/RemoteConfigManagerAux.h"

#include <new>

#include "sdk/config/ConfigCache.h"
#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemRemoteConfig.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/InstanceSlot.h"
#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

constexpr char kCache[] = "remoteconfig.json";
constexpr char kRetryTimer[] = "requestRemoteConfig";

}  // namespace

RemoteConfigManagerAux& RemoteConfigManagerAux::getInstance() {
    // Never destroyed: Java threads and the SDK loop read the record while the process exits.
    static auto* slot = new InstanceSlot<RemoteConfigManagerAux>("nimbo::RemoteConfigManagerAux");
    return *slot->get([](void* where) { new (where) RemoteConfigManagerAux(); },
                      [](RemoteConfigManagerAux* instance) { instance->~RemoteConfigManagerAux(); });
}

RemoteConfigManagerAux::RemoteConfigManagerAux() {
    FileManager* files = FileManager::getInstance();
    size_t loaded = 0;
    current_ = ConfigCache::load<RemoteConfigItem>(
        {{files->getWritablePath() + kCache, false},
         {files->getPackagePathForFile("Configs/JSON/remoteconfig.json"), false}},
        &loaded);
    cacheLoaded_.store(loaded == 0);
}

std::shared_ptr<const RemoteConfigItem> RemoteConfigManagerAux::current() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_;
}

void RemoteConfigManagerAux::startRemoteConfig(const Callback& callback) {
    retryCount_.store(0);
    requestRemoteConfig(callback);
}

void RemoteConfigManagerAux::requestRemoteConfig(const Callback& callback) {
    bool idle = false;
    if (!inFlight_.compare_exchange_strong(idle, true)) {
        return;
    }
    WebManager::getInstance()->sendRemoteConfigRequest(
        [this, callback](RespondItem& respond, const std::string& body) { onReply(respond, body, callback); },
        cacheLoaded_.load());
}

void RemoteConfigManagerAux::onReply(RespondItem& respond, const std::string& body,
                                     const Callback& callback) {
    inFlight_.store(false);
    auto& answer = static_cast<RespondItemRemoteConfig&>(respond);
    if (!answer.getSuccess()) {
        if (retryCount_.fetch_add(1) + 1 < static_cast<std::uint64_t>(kRemoteConfigRetryTimes)) {
            Schedule::getInstance()->schedule(
                [callback] {
                    Schedule::getInstance()->unschedule(kRetryTimer);
                    RemoteConfigManagerAux::getInstance().requestRemoteConfig(callback);
                },
                kRemoteConfigRetryInterval, kRetryTimer);
        }
        return;
    }
    retryCount_.store(0);
    if (!answer.getUseCache()) {
        upToDate_.store(true);
        {
            auto item = std::make_shared<const RemoteConfigItem>(answer.getRemoteConfigItem());
            std::lock_guard<std::mutex> lock(mutex_);
            current_.swap(item);
        }
        addAsyncTask(
            [body] {
                return FileManager::getInstance()->writeStringToFile(
                    body, FileManager::getInstance()->getWritablePath() + kCache);
            },
            [this, url = answer.getUrl(), etag = answer.getETag()](bool written) {
                if (!written) {
                    Error::handleError(Error::FileSystemError, "RemoteConfigManagerAux",
                                       "writeStringToFile failed");
                    return;
                }
                WebManager::storeETag(url, etag);
                cacheLoaded_.store(true);
            });
    }
    if (callback) {
        callback(true);
    }
}

}  // namespace nimbo
