#include "sdk/config/RespondItemScreenCatch.h"

namespace nimbo {

const FieldTable<RespondItemScreenCatch>& RespondItemScreenCatch::fields() {
    static const FieldTable<RespondItemScreenCatch> table{
        "RespondItemScreenCatch",
        {
            {"/time", &RespondItemScreenCatch::time_, ReadRule::Mandatory},
            {"/method", &RespondItemScreenCatch::method_, ReadRule::Mandatory},
            {"/frame", &RespondItemScreenCatch::frame_, ReadRule::Mandatory},
            {"/cache", &RespondItemScreenCatch::cache_, ReadRule::Mandatory},
            {"/full_delay_time", &RespondItemScreenCatch::startFullDelayTime_, ReadRule::Mandatory,
             As::Millis},
            {"/ios_jump_mode", &RespondItemScreenCatch::storeJumpAction_, ReadRule::Mandatory},
            {"/full_store_mode", &RespondItemScreenCatch::storeMode_, ReadRule::Mandatory},
            {"/full_show_mode", &RespondItemScreenCatch::startFullShowMode_, ReadRule::Mandatory,
             As::WireName},
            {"/full_close_mode", &RespondItemScreenCatch::checkEnable_, ReadRule::IfPresent, As::Value,
             nullptr, "Deserialize Error: \"/full_close_mode\" is not found"},
            {"/download_mode", &RespondItemScreenCatch::downloadMode_, ReadRule::IfPresent, As::Value,
             nullptr, "Deserialize Error: \"/download_mode\" is not found"},
            appsStep<RespondItemScreenCatch>,
        }};
    return table;
}

bool RespondItemScreenCatch::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

void RespondItemScreenCatch::adopt(AppScreenItem& app) const {
    FormatRespond::adopt(app);
    app.setFrame(frame_);
    app.setStartFullDelayTime(startFullDelayTime_);
    app.setStoreMode(storeMode_);
}

}  // namespace nimbo
