#pragma once

#include <string>

// The SDK's configuration façade: what the game, the SDK and the Java side read of the app
// configuration. Until a configuration has arrived or been loaded, every getter gives its default.
class AppConfig {
public:
    static AppConfig* getInstance();

    // A numeric game-function setting by key, or the caller's default when the configuration lacks it.
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue) const;
    // The IP lookup's list of services ("/api_ip"); "" when the configuration has none.
    std::string getIPServers() const;

    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

private:
    AppConfig() = default;
};
