#include "sdk/android/DeviceInfoManagerAndroid.h"

#include <new>

#include "BuildSettings.h"
#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/config/TypeConvert.h"
#include "sdk/core/InstanceSlot.h"
#include "sdk/core/SdkLoop.h"

namespace nimbo {

namespace helper = java::NBHelper;

DeviceInfoManager* DeviceInfoManager::getInstance() {
    // Never destroyed: request threads and the worker may ask for facts while the process exits.
    static auto* slot = new InstanceSlot<DeviceInfoManagerAndroid>("nimbo::DeviceInfoManager");
    return slot->get([](void* where) { new (where) DeviceInfoManagerAndroid(); },
                     [](DeviceInfoManagerAndroid* instance) { instance->~DeviceInfoManagerAndroid(); });
}

std::string DeviceInfoManagerAndroid::getIDFA() {
    return JavaStaticCall::callString(helper::getIDFA, "");
}

std::string DeviceInfoManagerAndroid::getUUID() {
    return JavaStaticCall::callString(helper::getUUID, "");
}

int DeviceInfoManagerAndroid::getDeviceType() {
    return kDeviceTypeAndroid;
}

std::string DeviceInfoManagerAndroid::getOSName() {
    return "android";
}

int DeviceInfoManagerAndroid::getDeviceWidth() {
    return JavaStaticCall::callInt(helper::getDeviceWidth, 0);
}

int DeviceInfoManagerAndroid::getDeviceHeight() {
    return JavaStaticCall::callInt(helper::getDeviceHeight, 0);
}

int DeviceInfoManagerAndroid::getDeviceDirection() {
    return kDeviceDirectionVertical;
}

std::string DeviceInfoManagerAndroid::getPackageName() {
    return JavaStaticCall::callString(helper::getPackageName, "");
}

std::string DeviceInfoManagerAndroid::getAppVersion() {
    return JavaStaticCall::callString(helper::getAppVersion, "");
}

std::string DeviceInfoManagerAndroid::getBuildVersion() {
    return JavaStaticCall::callString(helper::getAppVersionCode, "");
}

std::string DeviceInfoManagerAndroid::getAppInfoForKey(const std::string& key) {
    return JavaStaticCall::callString(helper::getMetaData, "", {key});
}

std::string DeviceInfoManagerAndroid::getCountry() {
    return convertCountry(JavaStaticCall::callString(helper::getCountry, ""));
}

std::string DeviceInfoManagerAndroid::getLanguageCode() {
    std::string chosen = languageOverride();
    return chosen.empty() ? JavaStaticCall::callString(helper::getLanguage, "") : chosen;
}

std::string DeviceInfoManagerAndroid::getLanguageTag() {
    return JavaStaticCall::callString(helper::getLanguageTag, "");
}

Platform DeviceInfoManagerAndroid::getPlatform() {
    {
        std::lock_guard<std::mutex> lock(platformMutex_);
        if (platform_ != kPlatformNone) {
            return platform_;
        }
    }
    // The app's meta-data names the store under the SDK's Java package, in dotted form.
    std::string key = buildsettings::javaPackageSdk;
    for (char& c : key) {
        if (c == '/') {
            c = '.';
        }
    }
    const std::string answer = getAppInfoForKey(key + ".platform");
    Platform platform = answer.empty() ? kPlatformNone : TypeConvert::toPlatform(answer.c_str());
    if (platform == kPlatformNone) {
        platform = kPlatformGooglePlay;
    }
    std::lock_guard<std::mutex> lock(platformMutex_);
    if (platform_ == kPlatformNone) {
        platform_ = platform;
    }
    return platform_;
}

void DeviceInfoManagerAndroid::preloadStoreURL(const std::string& /*package*/, const std::string& /*url*/) {}

void DeviceInfoManagerAndroid::openStoreURL(const std::string& package, const std::string& url) {
    JavaStaticCall::callVoid(helper::openStoreURL, {package, url});
}

void DeviceInfoManagerAndroid::openDownloadURL(const std::string& package, const std::string& name,
                                               const std::string& url) {
    JavaStaticCall::callVoid(java::Extension::openDownloadURL, {package, name, url});
}

bool DeviceInfoManagerAndroid::getAppIsInstalled(const std::string& package) {
    return JavaStaticCall::callBool(helper::getAppIsInstalled, false, {package});
}

void DeviceInfoManagerAndroid::setWeakupCallback(std::function<void()> fn) {
    SdkLoop::setWakeHook(std::move(fn));
}

void DeviceInfoManagerAndroid::setSleepCallback(std::function<void()> fn) {
    SdkLoop::setSleepHook(std::move(fn));
}

bool DeviceInfoManagerAndroid::getNetworkIsAvailable() {
    return JavaStaticCall::callBool(helper::getNetworkIsAvailable, false);
}

std::int64_t DeviceInfoManagerAndroid::localTimeZoneSecondsFromGMT() {
    return JavaStaticCall::callLong(helper::localTimeZoneSecondsFromGMT, 0);
}

std::string DeviceInfoManagerAndroid::getUserAgent() {
    return JavaStaticCall::callString(helper::getUserAgent, "");
}

}  // namespace nimbo
