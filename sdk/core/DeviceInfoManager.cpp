/*
 * Keeps the device id, the Adjust id and a language override in memory behind one mutex, and
 * writes the two ids to the user defaults. The constructor loads the stored ids; later each is
 * filled at most once, and the first value wins. The platform's own answers come from the pure
 * virtual methods of a subclass.
 */
#include "sdk/core/DeviceInfoManager.h"

#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"

namespace nimbo {
namespace {

constexpr char kDeviceIdKey[] = "NBDeviceId";
constexpr char kAdjustIdKey[] = "NBAdjustID";

}  // namespace

DeviceInfoManager::DeviceInfoManager() {
    UserDefaultManager* store = UserDefaultManager::getInstance();
    deviceId_ = store->getStringForKey(kDeviceIdKey, "");
    adjustId_ = store->getStringForKey(kAdjustIdKey, "");
}

std::string DeviceInfoManager::getDeviceId() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!deviceId_.empty()) {
            return deviceId_;
        }
    }
    // The sources are asked without the lock, since getAdjustId and setDeviceId take the same
    // non-recursive mutex and would deadlock under it.
    std::string id = getIDFA();
    if (id.empty()) {
        id = getAdjustId();
    }
    if (id.empty()) {
        id = getUUID();
    }
    // Has no effect when all three sources gave nothing; the result is then empty and the next
    // call asks them again.
    setDeviceId(id);
    std::lock_guard<std::mutex> lock(mutex_);
    // Two first calls racing keep the id that was stored first.
    return deviceId_.empty() ? id : deviceId_;
}

void DeviceInfoManager::openStoreURL(const std::string& package, const std::string& url,
                                     StoreJumpAction /*action*/) {
    openStoreURL(package, url);
}

std::string DeviceInfoManager::convertCountry(const std::string& country) {
    return StringUtil::tolower(country.c_str());
}

std::string DeviceInfoManager::getAdjustId() {
    std::function<std::string()> source;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!adjustId_.empty() || !adjustIdSource_) {
            return adjustId_;
        }
        source = adjustIdSource_;
    }
    // Asked without the lock: the answer comes from the Java side.
    const std::string answer = source();
    // An empty answer is not kept, so the source is asked again at the next call.
    if (answer.empty()) {
        return "";
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Another thread may have stored an id while the source was being asked; its id is
        // returned and this answer dropped.
        if (!adjustId_.empty()) {
            return adjustId_;
        }
        adjustId_ = answer;
    }
    UserDefaultManager* store = UserDefaultManager::getInstance();
    store->setStringForKey(kAdjustIdKey, answer);
    store->flush();
    return answer;
}

void DeviceInfoManager::setAdjustIdCallback(std::function<std::string()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    adjustIdSource_ = std::move(fn);
}

void DeviceInfoManager::setDeviceId(const std::string& id) {
    if (id.empty()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!deviceId_.empty()) {
            return;
        }
        deviceId_ = id;
    }
    // Only the thread that filled the empty field gets this far, so the id is written once and the
    // store is used outside the lock.
    UserDefaultManager* store = UserDefaultManager::getInstance();
    store->setStringForKey(kDeviceIdKey, id);
    store->flush();
}

// An empty code is ignored, so an override can be replaced here but not cleared.
void DeviceInfoManager::setLanguageCode(const std::string& code) {
    if (code.empty()) {
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    languageOverride_ = code;
}

std::string DeviceInfoManager::languageOverride() {
    std::lock_guard<std::mutex> lock(mutex_);
    return languageOverride_;
}

}  // namespace nimbo
