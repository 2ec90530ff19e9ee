#include "sdk/config/TracedItemActionGroup.h"

#include "sdk/config/TracedItemGroup.h"

namespace nimbo {

std::string TracedItemActionGroup::serialize() const {
    return RecordText::object("TracedItemActionGroup", [this](JsonWriter& writer) {
        bool ok = writer.Key("show") && writeTracedItems(writer, showItems_);
        return ok && writer.Key("click") && writeTracedItems(writer, clickItems_);
    });
}

}  // namespace nimbo
