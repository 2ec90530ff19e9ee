#include "sdk/config/RespondItemScreenStart.h"

namespace nimbo {

const FieldTable<RespondItemScreenStart>& RespondItemScreenStart::fields() {
    static const FieldTable<RespondItemScreenStart> table{
        "RespondItemScreenStart",
        {
            {"/time", &RespondItemScreenStart::time_, ReadRule::Mandatory},
            {"/method", &RespondItemScreenStart::method_, ReadRule::Mandatory},
            {"/frame", &RespondItemScreenStart::frame_, ReadRule::Mandatory},
            {"/cache", &RespondItemScreenStart::cache_, ReadRule::Mandatory},
            {"/time_interval", &RespondItemScreenStart::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemScreenStart::trackInterval_, ReadRule::Mandatory},
            {"/full_delay_time", &RespondItemScreenStart::startFullDelayTime_, ReadRule::Mandatory,
             As::Millis},
            {"/ios_jump_mode", &RespondItemScreenStart::storeJumpAction_, ReadRule::Mandatory},
            {"/full_store_mode", &RespondItemScreenStart::storeMode_, ReadRule::Mandatory},
            {"/full_show_mode", &RespondItemScreenStart::startFullShowMode_, ReadRule::Mandatory,
             As::WireName},
            {"/full_close_mode", &RespondItemScreenStart::checkEnable_, ReadRule::IfPresent, As::Value,
             nullptr, "Deserialize Error: \"/full_close_mode\" is not found"},
            {"/download_mode", &RespondItemScreenStart::downloadMode_, ReadRule::IfPresent, As::Value,
             nullptr, "Deserialize Error: \"/download_mode\" is not found"},
            appsStep<RespondItemScreenStart>,
        }};
    return table;
}

bool RespondItemScreenStart::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
