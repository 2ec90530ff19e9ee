#include "sdk/config/RespondItemLocalCB.h"

#include "sdk/config/RecordText.h"

namespace nimbo {

bool RespondItemLocalCB::deserialize(const std::string& text) {
    nbjson::Document document;
    if (!RecordText::parse(text, "RespondItemLocalCB", document)) {
        return false;
    }
    if (!document.IsArray()) {
        RecordText::report("RespondItemLocalCB", "Deserialize Error: root value is not array");
        return false;
    }
    std::vector<LocalCBItem> items;
    for (const nbjson::Value& element : document.GetArray()) {
        LocalCBItem item;
        if (item.deserialize(RecordText::compact(element))) {
            items.push_back(item);
        }
    }
    setLocalCBItems(items);
    return document.Empty() || !items.empty();
}

}  // namespace nimbo
