#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The body of the ad server's more-games request: compact JSON, members in the server's order.
class TracedItemMore : public Serializable {
public:
    std::string serialize() const override;

    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& value) { package_ = value; }
    virtual const std::string& getCountry() const { return country_; }
    virtual void setCountry(const std::string& value) { country_ = value; }
    virtual std::string getLanguageCode() const { return languageCode_; }
    virtual void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

    static const FieldTable<TracedItemMore>& fields();

private:
    std::string deviceId_;
    std::string package_;
    std::string country_;
    std::string languageCode_{"en"};
};

}  // namespace nimbo
