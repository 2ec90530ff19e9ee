#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/config/AppItem.h"
#include "sdk/config/ConfigConstants.h"

namespace nimbo {

// An entry of the more-games list.
class AppMoreItem : public AppItem {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;
    // From a JSON value only the base members are read.
    using AppItem::deserialize;
    bool writeObject(JsonWriter& writer) const override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& value) { name_ = value; }
    // The creative image's local file when the downloader of this format has it, else "".
    virtual std::string getLocalImagePath() const;

    static const FieldTable<AppMoreItem>& fields();

private:
    std::string name_;
};

}  // namespace nimbo
