#include "sdk/config/RespondItemAlertStart.h"

namespace nimbo {

const FieldTable<RespondItemAlertStart>& RespondItemAlertStart::fields() {
    static const FieldTable<RespondItemAlertStart> table{
        "RespondItemAlertStart",
        {
            {"/time", &RespondItemAlertStart::time_, ReadRule::Mandatory},
            {"/method", &RespondItemAlertStart::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemAlertStart::cache_, ReadRule::Mandatory},
            {"/time_interval", &RespondItemAlertStart::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemAlertStart::trackInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemAlertStart::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemAlertStart>,
        }};
    return table;
}

bool RespondItemAlertStart::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
