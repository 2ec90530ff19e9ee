#include "sdk/config/RespondItemBannerCatch.h"

namespace nimbo {

const FieldTable<RespondItemBannerCatch>& RespondItemBannerCatch::fields() {
    static const FieldTable<RespondItemBannerCatch> table{
        "RespondItemBannerCatch",
        {
            {"/time", &RespondItemBannerCatch::time_, ReadRule::Mandatory},
            {"/method", &RespondItemBannerCatch::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemBannerCatch::cache_, ReadRule::Mandatory},
            {"/banner_time", &RespondItemBannerCatch::refreshInterval_, ReadRule::Mandatory},
            {"/desc_interval", &RespondItemBannerCatch::descriptionInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemBannerCatch::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemBannerCatch>,
        }};
    return table;
}

bool RespondItemBannerCatch::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
