#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/config/ConfigConstants.h"

namespace nimbo {

// A popup of a promoted app.
class AppAlertItem : public AppItem {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
    // From a JSON value only the base members are read.
    using AppItem::deserialize;
    bool writeObject(JsonWriter& writer) const override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& value) { description_ = value; }

    static const FieldTable<AppAlertItem>& fields();

private:
    std::string name_;
    std::string description_;
};

}  // namespace nimbo
