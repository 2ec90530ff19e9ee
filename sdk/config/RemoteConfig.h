#pragma once

#include <functional>
#include <string>

// The remote-configuration façade: the fetch and the app's update gate, forwarded to the manager.
class RemoteConfig {
public:
    static RemoteConfig* getInstance();

    // Starts the fetch; the callback hears true after a successful request.
    void start(const std::function<void(bool)>& callback);
    bool needUpdate();
    bool isMandatory();
    std::string getLastestVersion();
    std::string getLastestUrl();
    bool isShow();
    bool isUpToDate() const;

    // Lookups in the remote record's game-function settings, as `AppConfig` has them.
    bool getGameFunctionSettingBool(const std::string& key, bool defaultValue) const;
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue) const;
    std::string getGameFunctionSettingString(const std::string& key, const std::string& defaultValue) const;

    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

private:
    RemoteConfig() = default;
};
