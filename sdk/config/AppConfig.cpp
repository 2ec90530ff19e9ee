#include "sdk/config/AppConfig.h"

#include "sdk/config/AppConfigManager.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/promo/LocalCBManager.h"

namespace {

using nimbo::AppConfigItem;

template <typename Reader>
auto snapshot(Reader reader) {
    return nimbo::AppConfigManagerAux::getInstance().read(reader);
}

// The value under the key in one map of the record, or the default.
// The value under the key in one map of the current record, or the default.
template <typename Map, typename Value>
Value lookUp(const Map& (nimbo::ConfigItem::*map)() const, const std::string& key,
             const Value& defaultValue) {
    return snapshot([&](const nimbo::AppConfigItem& item) {
        return nimbo::GameFunctionSettings::valueOr((item.*map)(), key, defaultValue);
    });
}

}  // namespace

AppConfig* AppConfig::getInstance() {
    // Never freed: the Java side may read the configuration while the process exits.
    static AppConfig* instance = new AppConfig();
    return instance;
}

bool AppConfig::getIsStartInterstitial() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowStartInterstitial()); });
}

bool AppConfig::getIsStickee() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowStickee()); });
}

bool AppConfig::getIsLocalCBInterstititial() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowLocalCbInterstitial()); });
}

bool AppConfig::getIsAmpwell() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowAmpwell()); });
}

bool AppConfig::getIsFriendGame() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowFriendGame()); });
}

bool AppConfig::getIsMoreGame() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowMoreGame()); });
}

bool AppConfig::getIsRatingPage() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowRatingPage()); });
}

bool AppConfig::getIsGameWall() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowGameWall()); });
}

bool AppConfig::getIsRewardVideo() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getShowRewardVideo()); });
}

float AppConfig::getHBannerShowTime() const {
    return snapshot([](const AppConfigItem& item) { return float(item.getHBannerDuration()); });
}

bool AppConfig::getIsCBVideoFirst() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getCBVideoFirst()); });
}

float AppConfig::getCBVideoRate() const {
    return snapshot([](const AppConfigItem& item) { return float(item.getCBVideoRate()); });
}

float AppConfig::getCBInterstitialRate() const {
    return snapshot([](const AppConfigItem& item) { return float(item.getCbInterstitialRate()); });
}

float AppConfig::getCBIntervalRequest() const {
    return snapshot([](const AppConfigItem& item) { return float(item.getCBIntervalRequest()); });
}

std::string AppConfig::getCBInterstitialLocation() const {
    return snapshot([](const AppConfigItem& item) { return std::string(item.getCbInterstitialLocation()); });
}

std::string AppConfig::getIPServers() const {
    return snapshot([](const AppConfigItem& item) { return std::string(item.getIPServers()); });
}

bool AppConfig::getStaIsAdOn() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsAdOn()); });
}

bool AppConfig::getStaIsLevelOn() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsLevelOn()); });
}

bool AppConfig::getStaIsAdPresentOn() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsAdPresentOn()); });
}

bool AppConfig::getStaIsLastFalls() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsLastFalls()); });
}

bool AppConfig::getStaIsRetention() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsRetention()); });
}

bool AppConfig::getStaIsPassedFalls() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsPassedFalls()); });
}

std::string AppConfig::getStaCountries() const {
    return snapshot([](const AppConfigItem& item) { return std::string(item.getStaCountries()); });
}

bool AppConfig::getStaIsTAOn() const {
    return snapshot([](const AppConfigItem& item) { return bool(item.getStaIsTAOn()); });
}

float AppConfig::getStaTARate() const {
    return snapshot([](const AppConfigItem& item) { return float(item.getStaTARate()); });
}

std::string AppConfig::getStaTACountries() const {
    return snapshot([](const AppConfigItem& item) { return std::string(item.getStaTACountries()); });
}

void AppConfig::cacheAppConfigInner() {
    nimbo::AppConfigManager::getInstance()->startAppConfig();
}

void AppConfig::cacheAppConfig() {
    cacheAppConfigInner();
}

bool AppConfig::isUpToDate() const {
    return nimbo::AppConfigManager::getInstance()->isUpToDate();
}

bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool defaultValue) const {
    return lookUp(&AppConfigItem::getGameFunctionSettingBool, key, defaultValue);
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float defaultValue) const {
    return lookUp(&AppConfigItem::getGameFunctionSettingFloat, key, defaultValue);
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key,
                                                    const std::string& defaultValue) const {
    return lookUp(&AppConfigItem::getGameFunctionSettingString, key, defaultValue);
}

CustomCBData AppConfig::getCustomCBData() const {
    CustomCBData data;
    const nimbo::LocalCBItem item = nimbo::LocalCBManager::getInstance()->getLocalCBItem();
    if (item.isAvailable()) {
        data = CustomCBData::of(item);
    }
    return data;
}

void AppConfig::setCurrentCustomCBShowed() const {
    nimbo::LocalCBManager* manager = nimbo::LocalCBManager::getInstance();
    manager->setLocalCBIsPresented(manager->getLocalCBItem());
}

void AppConfig::setCacheCallback(const std::function<void(bool)>& callback) {
    nimbo::AppConfigManager::getInstance()->setCacheCallback(callback);
}
