#include "sdk/config/RespondItemNativeStart.h"

namespace nimbo {

const FieldTable<RespondItemNativeStart>& RespondItemNativeStart::fields() {
    static const FieldTable<RespondItemNativeStart> table{
        "RespondItemNativeStart",
        {
            {"/time", &RespondItemNativeStart::time_, ReadRule::Mandatory},
            {"/method", &RespondItemNativeStart::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemNativeStart::cache_, ReadRule::Mandatory},
            {"/time_interval", &RespondItemNativeStart::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemNativeStart::trackInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemNativeStart::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemNativeStart>,
        }};
    return table;
}

bool RespondItemNativeStart::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
