#pragma once

#include <functional>
#include <string>

#include "sdk/config/CustomCBData.h"

// The SDK's configuration façade: what the game, the SDK and the Java side read of the app
// configuration. Every getter reads one snapshot of the current record and returns a copy, so a
// reader on any thread sees the whole old record or the whole new one; until a configuration is
// loaded or fetched the getters give the defaults.
class AppConfig {
public:
    static AppConfig* getInstance();
    virtual ~AppConfig() = default;

    virtual bool getIsStartInterstitial() const;
    virtual bool getIsStickee() const;
    virtual bool getIsLocalCBInterstititial() const;
    virtual bool getIsAmpwell() const;
    virtual bool getIsFriendGame() const;
    virtual bool getIsMoreGame() const;
    virtual bool getIsRatingPage() const;
    virtual bool getIsGameWall() const;
    virtual bool getIsRewardVideo() const;
    virtual float getHBannerShowTime() const;
    virtual bool getIsCBVideoFirst() const;
    virtual float getCBVideoRate() const;
    virtual float getCBInterstitialRate() const;
    virtual float getCBIntervalRequest() const;
    virtual std::string getCBInterstitialLocation() const;
    virtual std::string getIPServers() const;
    virtual bool getStaIsAdOn() const;
    virtual bool getStaIsLevelOn() const;
    virtual bool getStaIsAdPresentOn() const;
    virtual bool getStaIsLastFalls() const;
    virtual bool getStaIsRetention() const;
    virtual bool getStaIsPassedFalls() const;
    virtual std::string getStaCountries() const;
    virtual bool getStaIsTAOn() const;
    virtual float getStaTARate() const;
    virtual std::string getStaTACountries() const;

    // Starts the app-configuration fetch (posted to the SDK loop).
    static void cacheAppConfigInner();
    static void cacheAppConfig();
    bool isUpToDate() const;

    // A game-function setting by key from the map of its type, or the caller's default: a value
    // stored as text never reads as a number, nor a number as a switch.
    bool getGameFunctionSettingBool(const std::string& key, bool defaultValue) const;
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue) const;
    std::string getGameFunctionSettingString(const std::string& key, const std::string& defaultValue) const;

    // The local custom cross-promotion entry on offer, for the Java side (id -1 when none).
    CustomCBData getCustomCBData() const;
    // The entry on offer counts as shown.
    void setCurrentCustomCBShowed() const;
    // Heard after every completed app-configuration request.
    void setCacheCallback(const std::function<void(bool)>& callback);

    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

private:
    AppConfig() = default;
};
