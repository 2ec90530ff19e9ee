#pragma once

#include <string>

#include "sdk/config/UserTracedEntry.h"

namespace nimbo {

// One ad-count entry of a user's ad trace: how many ads of a type a platform counted at a time.
class UserTracedItemAd : public UserTracedEntry<UserTracedItemAd> {
public:
    virtual const std::string& getAdCountType() const { return adCountType_; }
    virtual void setAdCountType(const std::string& value) { adCountType_ = value; }
    virtual const std::string& getAdAdType() const { return adAdType_; }
    virtual void setAdAdType(const std::string& value) { adAdType_ = value; }
    virtual const std::string& getAdPlatform() const { return adPlatform_; }
    virtual void setAdPlatform(const std::string& value) { adPlatform_ = value; }
    // "time_counttype_adtype_platform".
    virtual std::string getDescription() const;

    static const FieldTable<UserTracedItemAd>& fields();

private:
    std::string adCountType_;
    std::string adAdType_;
    std::string adPlatform_;
};

}  // namespace nimbo
