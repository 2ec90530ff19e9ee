#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/config/ConfigConstants.h"

namespace nimbo {

// A full-screen interstitial of a promoted app.
class AppScreenItem : public AppItem {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
    // The base members, then the interstitial's own; reports under "AppScreenItem".
    bool deserialize(const nbjson::Value& value) override;
    bool writeObject(JsonWriter& writer) const override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    // The creative image's local file when the downloader of this format has it, else "".
    virtual std::string getLocalImagePath() const;
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float value) { startFullDelayTime_ = value; }
    virtual StoreMode getStoreMode() const { return storeMode_; }
    virtual void setStoreMode(StoreMode value) { storeMode_ = value; }

    static const FieldTable<AppScreenItem>& fields();

private:
    std::string name_;
    FrameType frame_ = static_cast<FrameType>(0);
    float startFullDelayTime_ = 0.0f;
    StoreMode storeMode_ = static_cast<StoreMode>(0);
};

}  // namespace nimbo
