#include "sdk/config/RespondItemStickeeCatch.h"

namespace nimbo {

const FieldTable<RespondItemStickeeCatch>& RespondItemStickeeCatch::fields() {
    static const FieldTable<RespondItemStickeeCatch> table{
        "RespondItemStickeeCatch",
        {
            {"/time", &RespondItemStickeeCatch::time_, ReadRule::Mandatory},
            {"/method", &RespondItemStickeeCatch::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemStickeeCatch::cache_, ReadRule::Mandatory},
            {"/stickee_time", &RespondItemStickeeCatch::switchTime_, ReadRule::Mandatory},
            {"/stickee_close", &RespondItemStickeeCatch::showClose_, ReadRule::Mandatory, As::NonZero},
            {"/ios_jump_mode", &RespondItemStickeeCatch::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemStickeeCatch>,
        }};
    return table;
}

bool RespondItemStickeeCatch::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

void RespondItemStickeeCatch::adopt(AppStickeeItem& app) const {
    FormatRespond::adopt(app);
    app.setShowClose(showClose_);
}

}  // namespace nimbo
