#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

// Where an ad-server request body comes from: the device id and type, the own package, the country
// and the store platform (the start bodies and the traced items name them alike).
class TracedItemOrigin : public Serializable {
public:
    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual DeviceType getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(DeviceType value) { deviceType_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual Platform getPlatform() const { return platform_; }
    virtual void setPlatform(Platform value) { platform_ = value; }

protected:
    std::string deviceId_;
    DeviceType deviceType_ = kDeviceTypeNone;
    std::string package_;
    std::string country_;
    Platform platform_ = kPlatformNone;
};

}  // namespace nimbo
