#pragma once

#include <string>
#include <vector>

#include "sdk/config/ConfigRespond.h"
#include "sdk/config/LocalCBItem.h"

namespace nimbo {

// The local cross-promotion list: a JSON array of entries, each read on its own.
class RespondItemLocalCB : public ConfigRespond {
public:
    // False for a root that is not an array, and for a non-empty array none of whose elements reads;
    // the entries that read are kept in order.
    bool deserialize(const std::string& text) override;

    virtual const std::vector<LocalCBItem>& getLocalCBItems() const { return items_; }
    virtual void setLocalCBItems(const std::vector<LocalCBItem>& items) { items_ = items; }

private:
    std::vector<LocalCBItem> items_;
};

}  // namespace nimbo
