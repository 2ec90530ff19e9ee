#pragma once

#include <string>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/ConfigItem.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The app configuration: the SDK's switches, the cross-promotion tunings, the statistics switches and
// country lists, the lookup services and the game-function settings. Read from the document the
// configuration client fetches (or a cached or packaged copy); never written back as JSON.
class AppConfigItem : public ConfigItem {
public:
    // False only when the text gives no document; a missing or mistyped key is reported and skipped.
    bool deserialize(const std::string& text) override;
    virtual bool getShowStartInterstitial() const { return showStartInterstitial_; }
    virtual void setShowStartInterstitial(bool value) { showStartInterstitial_ = value; }
    virtual bool getShowStickee() const { return showStickee_; }
    virtual void setShowStickee(bool value) { showStickee_ = value; }
    virtual bool getShowLocalCbInterstitial() const { return showLocalCbInterstitial_; }
    virtual void setShowLocalCbInterstitial(bool value) { showLocalCbInterstitial_ = value; }
    virtual bool getShowAmpwell() const { return showAmpwell_; }
    virtual void setShowAmpwell(bool value) { showAmpwell_ = value; }
    virtual bool getShowFriendGame() const { return showFriendGame_; }
    virtual void setShowFriendGame(bool value) { showFriendGame_ = value; }
    virtual bool getShowMoreGame() const { return showMoreGame_; }
    virtual void setShowMoreGame(bool value) { showMoreGame_ = value; }
    virtual bool getShowRatingPage() const { return showRatingPage_; }
    virtual void setShowRatingPage(bool value) { showRatingPage_ = value; }
    virtual bool getShowGameWall() const { return showGameWall_; }
    virtual void setShowGameWall(bool value) { showGameWall_ = value; }
    virtual bool getShowRewardVideo() const { return showRewardVideo_; }
    virtual void setShowRewardVideo(bool value) { showRewardVideo_ = value; }
    virtual float getHBannerDuration() const { return hBannerDuration_; }
    virtual void setHBannerDuration(float value) { hBannerDuration_ = value; }
    virtual bool getCBVideoFirst() const { return cbVideoFirst_; }
    virtual void setCBVideoFirst(bool value) { cbVideoFirst_ = value; }
    virtual float getCBVideoRate() const { return cbVideoRate_; }
    virtual void setCBVideoRate(float value) { cbVideoRate_ = value; }
    virtual float getCbInterstitialRate() const { return cbInterstitialRate_; }
    virtual void setCbInterstitialRate(float value) { cbInterstitialRate_ = value; }
    virtual float getCBIntervalRequest() const { return cbIntervalRequest_; }
    virtual void setCBIntervalRequest(float value) { cbIntervalRequest_ = value; }
    virtual const std::string& getCbInterstitialLocation() const { return cbInterstitialLocation_; }
    virtual void setCbInterstitialLocation(const std::string& value) { cbInterstitialLocation_ = value; }
    virtual const std::string& getIPServers() const { return ipServers_; }
    virtual void setIPServers(const std::string& value) { ipServers_ = value; }
    virtual bool getStaIsAdOn() const { return staIsAdOn_; }
    virtual void setStaIsAdOn(bool value) { staIsAdOn_ = value; }
    virtual bool getStaIsLevelOn() const { return staIsLevelOn_; }
    virtual void setStaIsLevelOn(bool value) { staIsLevelOn_ = value; }
    virtual bool getStaIsAdPresentOn() const { return staIsAdPresentOn_; }
    virtual void setStaIsAdPresentOn(bool value) { staIsAdPresentOn_ = value; }
    virtual bool getStaIsLastFalls() const { return staIsLastFalls_; }
    virtual void setStaIsLastFalls(bool value) { staIsLastFalls_ = value; }
    virtual bool getStaIsRetention() const { return staIsRetention_; }
    virtual void setStaIsRetention(bool value) { staIsRetention_ = value; }
    virtual bool getStaIsPassedFalls() const { return staIsPassedFalls_; }
    virtual void setStaIsPassedFalls(bool value) { staIsPassedFalls_ = value; }
    virtual const std::string& getStaCountries() const { return staCountries_; }
    virtual void setStaCountries(const std::string& value) { staCountries_ = value; }
    virtual bool getStaIsTAOn() const { return staIsTAOn_; }
    virtual void setStaIsTAOn(bool value) { staIsTAOn_ = value; }
    virtual float getStaTARate() const { return staTARate_; }
    virtual void setStaTARate(float value) { staTARate_ = value; }
    virtual const std::string& getStaTACountries() const { return staTACountries_; }
    virtual void setStaTACountries(const std::string& value) { staTACountries_ = value; }
    virtual const std::string& getLocalCbVersion() const { return localCbVersion_; }
    virtual void setLocalCbVersion(const std::string& value) { localCbVersion_ = value; }

    static const FieldTable<AppConfigItem>& fields();

private:
    bool showStartInterstitial_ = false;
    bool showStickee_ = false;
    bool showLocalCbInterstitial_ = false;
    bool showAmpwell_ = false;
    bool showFriendGame_ = false;
    bool showMoreGame_ = false;
    bool showRatingPage_ = false;
    bool showGameWall_ = false;
    bool showRewardVideo_ = false;
    float hBannerDuration_ = 2.0f;
    bool cbVideoFirst_ = false;
    float cbVideoRate_ = 0.5f;
    float cbInterstitialRate_ = 0.5f;
    float cbIntervalRequest_ = kStartRetryInterval;
    std::string cbInterstitialLocation_{"None"};
    std::string ipServers_;
    bool staIsAdOn_ = true;
    bool staIsLevelOn_ = true;
    bool staIsAdPresentOn_ = false;
    bool staIsLastFalls_ = true;
    bool staIsRetention_ = true;
    bool staIsPassedFalls_ = true;
    std::string staCountries_{"US,CA,AU,GB,DE,FR"};
    bool staIsTAOn_ = true;
    float staTARate_ = 100.0f;
    std::string staTACountries_{"US,GB"};
    std::string localCbVersion_{"1.0.0"};
};

}  // namespace nimbo
