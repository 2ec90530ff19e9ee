#pragma once

#include <string>
#include <vector>

#include "sdk/config/Serializable.h"
#include "sdk/config/TracedItemSingle.h"

namespace nimbo {

// The shows and the clicks of one upload together: a JSON object with "show" and "click", always
// both, each the array of its items in list order. Never read.
class TracedItemActionGroup : public Serializable {
public:
    // "" after a "Serialize Error".
    std::string serialize() const override;

    virtual const std::vector<TracedItemShowSingle>& getShowItems() const { return showItems_; }
    virtual void setShowItems(const std::vector<TracedItemShowSingle>& items) { showItems_ = items; }
    virtual const std::vector<TracedItemClickSingle>& getClickItems() const { return clickItems_; }
    virtual void setClickItems(const std::vector<TracedItemClickSingle>& items) { clickItems_ = items; }

private:
    std::vector<TracedItemShowSingle> showItems_;
    std::vector<TracedItemClickSingle> clickItems_;
};

}  // namespace nimbo
