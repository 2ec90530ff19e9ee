#include "sdk/config/UserTracedItemAd.h"

#include "sdk/config/FieldTable.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {

const FieldTable<UserTracedItemAd>& UserTracedItemAd::fields() {
    using A = UserTracedItemAd;
    static const FieldTable<A> table{"UserTracedItemAd",
                                     {
                                         {"/count_type", &A::adCountType_},
                                         {"/platform", &A::adPlatform_},
                                         {"/ad_type", &A::adAdType_},
                                         {"/time", &A::time_},
                                         {"/count", &A::count_},
                                     },
                                     {
                                         {"count_type", &A::adCountType_},
                                         {"platform", &A::adPlatform_},
                                         {"ad_type", &A::adAdType_},
                                         {"time", &A::time_},
                                         {"count", &A::count_},
                                     }};
    return table;
}

std::string UserTracedItemAd::getDescription() const {
    return StringUtil::format("%d_%s_%s_%s", time_, adCountType_.c_str(), adAdType_.c_str(),
                              adPlatform_.c_str());
}

}  // namespace nimbo
