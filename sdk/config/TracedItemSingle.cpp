#include "sdk/config/TracedItemSingle.h"

#include "sdk/config/FieldTable.h"

namespace nimbo {

template <typename ModeType, const char* Name>
const FieldTable<TracedItemSingle<ModeType, Name>>& TracedItemSingle<ModeType, Name>::fields() {
    using T = TracedItemSingle;
    constexpr bool userAction = std::is_same_v<ModeType, UserMode>;
    static const FieldTable<T> table{
        Name,
        {
            {userAction ? "/user_mode" : "/mode", &T::mode_, ReadRule::Mandatory, As::WireName},
            {"/device_id", &T::deviceId_},
            {"/device_type", &T::deviceType_, ReadRule::Mandatory, As::WireName},
            {"/package", &T::package_},
            {"/target_package", &T::targetPackage_},
            {"/country", &T::country_},
            {"/time", &T::time_},
            {"/method", &T::method_},
            {"/frame", &T::frame_},
            {"/platform", &T::platform_, ReadRule::Mandatory, As::WireName},
        },
        {
            {"device_id", &T::deviceId_},
            {"device_type", &T::deviceType_, As::WireName},
            {"package", &T::package_},
            {"target_package", &T::targetPackage_},
            {"country", &T::country_},
            {"time", &T::time_},
            {"method", &T::method_},
            {"frame", &T::frame_},
            {"platform", &T::platform_, As::WireName},
            {userAction ? "user_mode" : "mode", &T::mode_, As::WireName},
        }};
    return table;
}

template <typename ModeType, const char* Name>
std::string TracedItemSingle<ModeType, Name>::serialize() const {
    return fields().serialize(*this);
}

template <typename ModeType, const char* Name>
bool TracedItemSingle<ModeType, Name>::deserialize(const std::string& text) {
    return fields().parseAndRead(*this, text);
}

template class TracedItemSingle<Mode, kTracedItemShowSingleName>;
template class TracedItemSingle<Mode, kTracedItemClickSingleName>;
template class TracedItemSingle<UserMode, kTracedItemUserActionName>;

}  // namespace nimbo
