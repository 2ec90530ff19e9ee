#pragma once

#include <cstdint>
#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/RecordText.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

template <typename R>
class FieldTable;

// What every promoted app has, whatever the format that shows it: read from an element of an
// ad-server answer (or from the text a view of the Java side hands back) and written as JSON for the
// views. Each format record derives from it and adds its own members.
class AppItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t tag) { tag_ = tag; }
    virtual std::uint32_t getWeight() const { return weight_; }
    virtual void setWeight(std::uint32_t weight) { weight_ = weight; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& package) { package_ = package; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& url) { imageURL_ = url; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& url) { storeURL_ = url; }
    virtual const std::string& getAdjustTracker() const { return adjustTracker_; }
    virtual void setAdjustTracker(const std::string& tracker) { adjustTracker_ = tracker; }
    virtual const std::string& getAdjustCreative() const { return adjustCreative_; }
    virtual void setAdjustCreative(const std::string& creative) { adjustCreative_ = creative; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction action) { storeJumpAction_ = action; }

    // Appends the members to an open JSON object; false when any write failed (all are attempted).
    virtual bool writeObject(JsonWriter& writer) const;
    // Reads the base members from a JSON value (the interstitial record adds its own); reports
    // under "AppItem".
    virtual bool deserialize(const nbjson::Value& value);

    static const FieldTable<AppItem>& fields();

protected:
    // The format records read their own image key into the base's image URL.
    std::uint32_t tag_ = 0;
    std::uint32_t weight_ = 1;
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string adjustTracker_;
    std::string adjustCreative_;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

}  // namespace nimbo
