#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/config/ConfigConstants.h"

namespace nimbo {

// A floating icon of a promoted app.
class AppStickeeItem : public AppItem {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
    // From a JSON value only the base members are read.
    using AppItem::deserialize;
    bool writeObject(JsonWriter& writer) const override;

    virtual bool getShowClose() const { return showClose_; }
    virtual void setShowClose(bool value) { showClose_ = value; }
    virtual std::uint64_t getStickeeFrames() const { return stickeeFrames_; }
    virtual void setStickeeFrames(std::uint64_t value) { stickeeFrames_ = value; }
    virtual float getStickeeSpeed() const { return stickeeSpeed_; }
    virtual void setStickeeSpeed(float value) { stickeeSpeed_ = value; }
    // The creative image's local file when the downloader of this format has it, else "".
    virtual std::string getLocalImagePath() const;

    static const FieldTable<AppStickeeItem>& fields();

private:
    bool showClose_ = false;
    std::uint64_t stickeeFrames_ = 0;
    float stickeeSpeed_ = 0.0f;
};

}  // namespace nimbo
