#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/config/ConfigConstants.h"

namespace nimbo {

// A banner of a promoted app: a name, the texts it rotates and a button.
class AppBannerItem : public AppItem {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
    // From a JSON value only the base members are read.
    using AppItem::deserialize;
    bool writeObject(JsonWriter& writer) const override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual const std::vector<std::string>& getDescriptions() const { return descriptions_; }
    virtual void setDescriptions(const std::vector<std::string>& value) { descriptions_ = value; }
    virtual const std::string& getButton() const { return button_; }
    virtual void setButton(const std::string& value) { button_ = value; }
    virtual float getDescriptionInterval() const { return descriptionInterval_; }
    virtual void setDescriptionInterval(float value) { descriptionInterval_ = value; }
    // The creative image's local file when the downloader of this format has it, else "".
    virtual std::string getLocalImagePath() const;

    static const FieldTable<AppBannerItem>& fields();

private:
    std::string name_;
    std::vector<std::string> descriptions_;
    std::string button_;
    float descriptionInterval_ = kBannerDescriptionInterval;
};

}  // namespace nimbo
