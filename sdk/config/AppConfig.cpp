#include "sdk/config/AppConfig.h"

AppConfig* AppConfig::getInstance() {
    // Never freed: the Java side may read the configuration while the process exits.
    static AppConfig* instance = new AppConfig();
    return instance;
}

float AppConfig::getGameFunctionSettingFloat(const std::string& /*key*/, float defaultValue) const {
    return defaultValue;
}

std::string AppConfig::getIPServers() const {
    return std::string();
}
