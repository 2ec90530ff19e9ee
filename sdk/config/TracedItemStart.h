#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

template <typename R>
class FieldTable;

// What the bodies of the five format start requests carry: the device, the app, the country, whether
// the format starts for the first time and the store platform.
class TracedItemStart : public Serializable {
public:
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(DeviceType value) { deviceType_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual bool getFirstStart() const { return firstStart_; }
    virtual void setFirstStart(bool value) { firstStart_ = value; }
    virtual Platform getPlatform() const { return platform_; }
    virtual void setPlatform(Platform value) { platform_ = value; }

protected:
    std::string deviceId_;
    DeviceType deviceType_ = kDeviceTypeNone;
    std::string package_;
    std::string country_;
    bool firstStart_ = false;
    Platform platform_ = kPlatformNone;
};

// The start bodies that also name the language the promoted texts come in.
class TracedItemLocalizedStart : public TracedItemStart {
public:
    virtual std::string getLanguageCode() const { return languageCode_; }
    virtual void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

protected:
    std::string languageCode_{"en"};
};

}  // namespace nimbo
