#pragma once

#include <string>
#include <vector>

#include "sdk/config/RecordText.h"
#include "sdk/config/Serializable.h"
#include "sdk/config/TracedItemSingle.h"

namespace nimbo {

// Writes the items as a JSON array, each as the object of a traced item, in list order; false when
// any write failed.
template <typename Item>
bool writeTracedItems(JsonWriter& writer, const std::vector<Item>& items);

// A group of traced items of one kind: a JSON array of the items in list order. Never read.
template <typename Item, const char* Name>
class TracedItemGroup : public Serializable {
public:
    // "" after a "Serialize Error".
    std::string serialize() const override;

    virtual const std::vector<Item>& getItems() const { return items_; }
    virtual void setItems(const std::vector<Item>& items) { items_ = items; }

private:
    std::vector<Item> items_;
};

inline constexpr char kTracedItemShowGroupName[] = "TracedItemShowGroup";
inline constexpr char kTracedItemClickGroupName[] = "TracedItemClickGroup";
inline constexpr char kTracedItemUserActionGroupName[] = "TracedItemUserActionGroup";

using TracedItemShowGroup = TracedItemGroup<TracedItemShowSingle, kTracedItemShowGroupName>;
using TracedItemClickGroup = TracedItemGroup<TracedItemClickSingle, kTracedItemClickGroupName>;
using TracedItemUserActionGroup = TracedItemGroup<TracedItemUserAction, kTracedItemUserActionGroupName>;

extern template class TracedItemGroup<TracedItemShowSingle, kTracedItemShowGroupName>;
extern template class TracedItemGroup<TracedItemClickSingle, kTracedItemClickGroupName>;
extern template class TracedItemGroup<TracedItemUserAction, kTracedItemUserActionGroupName>;

}  // namespace nimbo
