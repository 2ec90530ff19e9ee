#include "sdk/config/UserTracedItemAdEcpm.h"

#include "sdk/config/FieldTable.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {

const FieldTable<UserTracedItemAdEcpm>& UserTracedItemAdEcpm::fields() {
    using E = UserTracedItemAdEcpm;
    static const FieldTable<E> table{"UserTracedItemAdEcpm",
                                     {
                                         {"/type", &E::adType_},
                                         {"/pos_type", &E::posType_},
                                         {"/pos_id", &E::posId_},
                                         {"/time", &E::time_},
                                         {"/count", &E::count_},
                                         {"/platform", &E::platform_, ReadRule::IfPresentOrFail},
                                         {"/platform_id", &E::platformId_, ReadRule::IfPresentOrFail},
                                     },
                                     {
                                         {"type", &E::adType_},
                                         {"pos_type", &E::posType_},
                                         {"pos_id", &E::posId_},
                                         {"time", &E::time_},
                                         {"count", &E::count_},
                                         {"platform", &E::platform_, As::Value, WriteRule::IfNotEmpty},
                                         {"platform_id", &E::platformId_, As::Value, WriteRule::IfNotEmpty},
                                     }};
    return table;
}

std::string UserTracedItemAdEcpm::getDescription() const {
    return StringUtil::format("%d_%s_%s_%s", time_, adType_.c_str(), posId_.c_str(), platformId_.c_str());
}

}  // namespace nimbo
