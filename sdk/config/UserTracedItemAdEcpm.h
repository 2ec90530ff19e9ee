#pragma once

#include <string>

#include "sdk/config/UserTracedEntry.h"

namespace nimbo {

// One eCPM entry of a user's ad trace: an ad placement and, when known, the platform and its id,
// which are written only when not empty and read only when present (a present one of another type
// fails the reading).
class UserTracedItemAdEcpm : public UserTracedEntry<UserTracedItemAdEcpm> {
public:
    virtual const std::string& getAdType() const { return adType_; }
    virtual void setAdType(const std::string& value) { adType_ = value; }
    virtual const std::string& getPosType() const { return posType_; }
    virtual void setPosType(const std::string& value) { posType_ = value; }
    virtual const std::string& getPosId() const { return posId_; }
    virtual void setPosId(const std::string& value) { posId_ = value; }
    virtual const std::string& getPlatform() const { return platform_; }
    virtual void setPlatform(const std::string& value) { platform_ = value; }
    virtual const std::string& getPlatformId() const { return platformId_; }
    virtual void setPlatformId(const std::string& value) { platformId_ = value; }
    // "time_adtype_posid_platformid".
    virtual std::string getDescription() const;

    static const FieldTable<UserTracedItemAdEcpm>& fields();

private:
    std::string adType_;
    std::string posType_;
    std::string posId_;
    std::string platform_;
    std::string platformId_;
};

}  // namespace nimbo
