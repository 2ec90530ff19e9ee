#include "sdk/config/TracedItemInit.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemInit>& TracedItemInit::fields() {
    static const FieldTable<TracedItemInit> table{"TracedItemInit",
                                                  {},
                                                  {
                                                      {"device_id", &TracedItemInit::deviceId_},
                                                  }};
    return table;
}

std::string TracedItemInit::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
