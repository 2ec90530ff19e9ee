#pragma once

#include <string>
#include <vector>

#include "sdk/config/Enumerations.h"
#include "sdk/config/Serializable.h"
#include "sdk/config/UserTracedItemAd.h"
#include "sdk/config/UserTracedItemAdEcpm.h"

namespace nimbo {

template <typename R>
class FieldTable;

// A user's ad trace as the ad server takes it: the "headers" that name the device and the app, the
// ad-count entries ("ads") and the eCPM entries ("ecpm_ads"), each list written only when not empty.
// Never read.
class UserTracedItem : public Serializable {
public:
    // "" after a "Serialize Error".
    std::string serialize() const override;

    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(const DeviceType& value) { deviceType_ = value; }
    virtual const std::string& getVersion() const { return version_; }
    virtual void setVersion(const std::string& value) { version_ = value; }
    virtual const std::vector<UserTracedItemAd>& getAds() const { return ads_; }
    virtual void setAds(const std::vector<UserTracedItemAd>& ads) { ads_ = ads; }
    virtual const std::vector<UserTracedItemAdEcpm>& getAdEcpms() const { return adEcpms_; }
    virtual void setAdEcpms(const std::vector<UserTracedItemAdEcpm>& ads) { adEcpms_ = ads; }

    // Appends a copy of the entry to its list.
    void pushAd(const UserTracedItemAd& ad) { ads_.push_back(ad); }
    void pushAd(const UserTracedItemAdEcpm& ad) { adEcpms_.push_back(ad); }

    // The members of "headers".
    static const FieldTable<UserTracedItem>& headers();

private:
    std::string country_;
    std::string package_;
    std::string deviceId_;
    DeviceType deviceType_ = kDeviceTypeNone;
    std::string version_;
    std::vector<UserTracedItemAd> ads_;
    std::vector<UserTracedItemAdEcpm> adEcpms_;
};

}  // namespace nimbo
