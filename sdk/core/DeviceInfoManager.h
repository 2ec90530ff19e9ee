#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "sdk/config/Enumerations.h"

namespace nimbo {

// Facts about the device and the installed app, asked of the platform, and the SDK's persistent
// device id. Callable from any thread the JNI helper can attach; the caches are guarded.
class DeviceInfoManager {
public:
    static DeviceInfoManager* getInstance();

    virtual ~DeviceInfoManager() = default;

    // The first non-empty of the advertising id, the Adjust id and the UUID, stored for good.
    virtual std::string getDeviceId();
    virtual std::string getIDFA() = 0;
    virtual std::string getUUID() = 0;
    virtual int getDeviceType() = 0;
    virtual std::string getOSName() = 0;
    virtual int getDeviceWidth() = 0;
    virtual int getDeviceHeight() = 0;
    virtual int getDeviceDirection() = 0;
    virtual std::string getPackageName() = 0;
    virtual std::string getAppVersion() = 0;
    virtual std::string getBuildVersion() = 0;
    virtual std::string getAppInfoForKey(const std::string& key) = 0;
    // Lower case.
    virtual std::string getCountry() = 0;
    virtual std::string getLanguageCode() = 0;
    virtual std::string getLanguageTag() = 0;
    virtual Platform getPlatform() = 0;
    virtual void preloadStoreURL(const std::string& package, const std::string& url) = 0;
    virtual void openStoreURL(const std::string& package, const std::string& url) = 0;
    // The jump action is not passed on.
    void openStoreURL(const std::string& package, const std::string& url, StoreJumpAction action);
    virtual void openDownloadURL(const std::string& package, const std::string& name,
                                 const std::string& url) = 0;
    virtual bool getAppIsInstalled(const std::string& package) = 0;
    virtual void setWeakupCallback(std::function<void()> fn) = 0;
    virtual void setSleepCallback(std::function<void()> fn) = 0;
    virtual bool getNetworkIsAvailable() = 0;
    virtual std::int64_t localTimeZoneSecondsFromGMT() = 0;
    virtual std::string getUserAgent() = 0;
    virtual std::string convertCountry(const std::string& country);

    // The attribution SDK's id: asked of the installed source while none is known, then stored.
    std::string getAdjustId();
    void setAdjustIdCallback(std::function<std::string()> fn);
    void setDeviceId(const std::string& id);
    void setLanguageCode(const std::string& code);

protected:
    DeviceInfoManager();

    std::string languageOverride();

private:
    std::mutex mutex_;
    std::string deviceId_;
    std::string adjustId_;
    std::string languageOverride_;
    std::function<std::string()> adjustIdSource_;
};

}  // namespace nimbo
