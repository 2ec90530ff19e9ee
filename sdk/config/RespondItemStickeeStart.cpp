#include "sdk/config/RespondItemStickeeStart.h"

namespace nimbo {

const FieldTable<RespondItemStickeeStart>& RespondItemStickeeStart::fields() {
    static const FieldTable<RespondItemStickeeStart> table{
        "RespondItemStickeeStart",
        {
            {"/time", &RespondItemStickeeStart::time_, ReadRule::Mandatory},
            {"/method", &RespondItemStickeeStart::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemStickeeStart::cache_, ReadRule::Mandatory},
            {"/stickee_time", &RespondItemStickeeStart::switchTime_, ReadRule::Mandatory},
            {"/stickee_close", &RespondItemStickeeStart::showClose_, ReadRule::Mandatory, As::NonZero},
            {"/time_interval", &RespondItemStickeeStart::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemStickeeStart::trackInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemStickeeStart::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemStickeeStart>,
        }};
    return table;
}

bool RespondItemStickeeStart::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
