#include "sdk/config/TracedItemGroup.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

template <typename Item>
bool writeTracedItems(JsonWriter& writer, const std::vector<Item>& items) {
    bool ok = writer.StartArray();
    for (const Item& item : items) {
        ok = ok && Item::fields().writeObject(item, writer);
    }
    return ok && writer.EndArray();
}

template bool writeTracedItems(JsonWriter&, const std::vector<TracedItemShowSingle>&);
template bool writeTracedItems(JsonWriter&, const std::vector<TracedItemClickSingle>&);
template bool writeTracedItems(JsonWriter&, const std::vector<TracedItemUserAction>&);

template <typename Item, const char* Name>
std::string TracedItemGroup<Item, Name>::serialize() const {
    return RecordText::value(Name, [this](JsonWriter& writer) { return writeTracedItems(writer, items_); });
}

template class TracedItemGroup<TracedItemShowSingle, kTracedItemShowGroupName>;
template class TracedItemGroup<TracedItemClickSingle, kTracedItemClickGroupName>;
template class TracedItemGroup<TracedItemUserAction, kTracedItemUserActionGroupName>;

}  // namespace nimbo
