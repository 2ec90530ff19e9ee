#include "sdk/config/TracedItemMore.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

const FieldTable<TracedItemMore>& TracedItemMore::fields() {
    static const FieldTable<TracedItemMore> table{"TracedItemMore",
                                                  {},
                                                  {
                                                      {"device_id", &TracedItemMore::deviceId_},
                                                      {"package", &TracedItemMore::package_},
                                                      {"country", &TracedItemMore::country_},
                                                      {"lang", &TracedItemMore::languageCode_},
                                                  }};
    return table;
}

std::string TracedItemMore::serialize() const {
    return fields().serialize(*this);
}

}  // namespace nimbo
