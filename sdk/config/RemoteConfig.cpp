/*
 * Forwards the fetch and the update questions to the manager singleton and answers settings
 * lookups from the current record. This object has no data of its own, so an answer reflects what
 * the manager or the record holds at the time of the call. The three lookups share one template
 * and differ in the getter they pass.
 */
#include "sdk/config/RemoteConfig.h"

#include "sdk/config/RemoteConfigManager.h"
#include "sdk/config/RemoteConfigManagerAux.h"

namespace {

using nimbo::RemoteConfigItem;

nimbo::RemoteConfigManager* manager() {
    return nimbo::RemoteConfigManager::getInstance();
}

// The value under the key in one map of the current record, or the default.
template <typename Map, typename Value>
Value lookUp(const Map& (nimbo::ConfigItem::*map)() const, const std::string& key,
             const Value& defaultValue) {
    // The getter arrives as a pointer to a ConfigItem member because RemoteConfigItem inherits
    // these getters; redeclaring one there would change the pointer's type and break the
    // template's deduction. The search runs inside the callback, where the record is at hand, and
    // the result is returned by value, so callers keep no reference into the map.
    return nimbo::RemoteConfigManagerAux::getInstance().read([&](const nimbo::RemoteConfigItem& item) {
        return nimbo::GameFunctionSettings::valueOr((item.*map)(), key, defaultValue);
    });
}

}  // namespace

RemoteConfig* RemoteConfig::getInstance() {
    // Never freed: the Java side may ask while the process exits.
    static RemoteConfig* instance = new RemoteConfig();
    return instance;
}

void RemoteConfig::start(const std::function<void(bool)>& callback) {
    manager()->startRemoteConfig(callback);
}

bool RemoteConfig::needUpdate() {
    return manager()->needUpdate();
}

bool RemoteConfig::isMandatory() {
    return manager()->isMandatory();
}

std::string RemoteConfig::getLastestVersion() {
    return manager()->getLastestVersion();
}

std::string RemoteConfig::getLastestUrl() {
    return manager()->getLastestUrl();
}

bool RemoteConfig::isShow() {
    return manager()->isShow();
}

bool RemoteConfig::isUpToDate() const {
    return manager()->isUpToDate();
}

// Only the bool map is searched: a key stored as the number 1 gives the default here, not true.
bool RemoteConfig::getGameFunctionSettingBool(const std::string& key, bool defaultValue) const {
    return lookUp(&RemoteConfigItem::getGameFunctionSettingBool, key, defaultValue);
}

float RemoteConfig::getGameFunctionSettingFloat(const std::string& key, float defaultValue) const {
    // Whole numbers are found here too, since the reading stores 3 as 3.0f.
    return lookUp(&RemoteConfigItem::getGameFunctionSettingFloat, key, defaultValue);
}

std::string RemoteConfig::getGameFunctionSettingString(const std::string& key,
                                                       const std::string& defaultValue) const {
    return lookUp(&RemoteConfigItem::getGameFunctionSettingString, key, defaultValue);
}
