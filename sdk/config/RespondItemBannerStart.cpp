#include "sdk/config/RespondItemBannerStart.h"

namespace nimbo {

const FieldTable<RespondItemBannerStart>& RespondItemBannerStart::fields() {
    static const FieldTable<RespondItemBannerStart> table{
        "RespondItemBannerStart",
        {
            {"/time", &RespondItemBannerStart::time_, ReadRule::Mandatory},
            {"/method", &RespondItemBannerStart::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemBannerStart::cache_, ReadRule::Mandatory},
            {"/time_interval", &RespondItemBannerStart::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemBannerStart::trackInterval_, ReadRule::Mandatory},
            {"/banner_time", &RespondItemBannerStart::refreshInterval_, ReadRule::Mandatory},
            {"/desc_interval", &RespondItemBannerStart::descriptionInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemBannerStart::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemBannerStart>,
        }};
    return table;
}

bool RespondItemBannerStart::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
