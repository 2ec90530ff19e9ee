#pragma once

#include <mutex>

#include "sdk/core/DeviceInfoManager.h"

namespace nimbo {

// Device facts asked of the SDK's Java helper class on every call (the platform once per run).
class DeviceInfoManagerAndroid : public DeviceInfoManager {
public:
    std::string getIDFA() override;
    std::string getUUID() override;
    int getDeviceType() override;
    std::string getOSName() override;
    int getDeviceWidth() override;
    int getDeviceHeight() override;
    int getDeviceDirection() override;
    std::string getPackageName() override;
    std::string getAppVersion() override;
    std::string getBuildVersion() override;
    std::string getAppInfoForKey(const std::string& key) override;
    std::string getCountry() override;
    std::string getLanguageCode() override;
    std::string getLanguageTag() override;
    Platform getPlatform() override;
    void preloadStoreURL(const std::string& package, const std::string& url) override;
    using DeviceInfoManager::openStoreURL;
    void openStoreURL(const std::string& package, const std::string& url) override;
    void openDownloadURL(const std::string& package, const std::string& name,
                         const std::string& url) override;
    bool getAppIsInstalled(const std::string& package) override;
    void setWeakupCallback(std::function<void()> fn) override;
    void setSleepCallback(std::function<void()> fn) override;
    bool getNetworkIsAvailable() override;
    std::int64_t localTimeZoneSecondsFromGMT() override;
    std::string getUserAgent() override;

private:
    friend class DeviceInfoManager;

    DeviceInfoManagerAndroid() = default;

    std::mutex platformMutex_;
    Platform platform_ = kPlatformNone;
};

}  // namespace nimbo
