#include "sdk/config/AppConfigItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/config/RecordText.h"

namespace nimbo {
const FieldTable<AppConfigItem>& AppConfigItem::fields() {
    static const FieldTable<AppConfigItem> table{
        "AppConfigItem",
        {
            {"/show_start_interstitial", &AppConfigItem::showStartInterstitial_, ReadRule::Reported},
            {"/show_stickee", &AppConfigItem::showStickee_, ReadRule::Reported},
            {"/show_local_cb_interstritial", &AppConfigItem::showLocalCbInterstitial_, ReadRule::Reported},
            {"/show_ampwell", &AppConfigItem::showAmpwell_, ReadRule::Reported},
            {"/show_friend_game", &AppConfigItem::showFriendGame_, ReadRule::Reported},
            {"/show_more_games", &AppConfigItem::showMoreGame_, ReadRule::Reported},
            {"/show_rating_page", &AppConfigItem::showRatingPage_, ReadRule::Reported},
            {"/show_game_wall", &AppConfigItem::showGameWall_, ReadRule::Reported},
            {"/show_rewarded_video", &AppConfigItem::showRewardVideo_, ReadRule::Reported},
            {"/hbanner_duration", &AppConfigItem::hBannerDuration_, ReadRule::Reported},
            {"/cb_video_first", &AppConfigItem::cbVideoFirst_, ReadRule::Reported},
            {"/cb_video_rate", &AppConfigItem::cbVideoRate_, ReadRule::Reported},
            {"/cb_interstitial_rate", &AppConfigItem::cbInterstitialRate_, ReadRule::Reported},
            {"/cb_interval_req", &AppConfigItem::cbIntervalRequest_, ReadRule::Reported},
            {"/cb_interstitial_location", &AppConfigItem::cbInterstitialLocation_, ReadRule::Reported},
            {"/sta_ad", &AppConfigItem::staIsAdOn_, ReadRule::Reported},
            {"/sta_level", &AppConfigItem::staIsLevelOn_, ReadRule::Reported},
            {"/sta_show", &AppConfigItem::staIsAdPresentOn_, ReadRule::Reported},
            {"/sta_wgg", &AppConfigItem::staIsLastFalls_, ReadRule::Reported},
            {"/sta_lc", &AppConfigItem::staIsRetention_, ReadRule::Reported},
            {"/sta_gg", &AppConfigItem::staIsPassedFalls_, ReadRule::Reported},
            {"/sta_countries", &AppConfigItem::staCountries_, ReadRule::Reported},
            {"/api_ip", &AppConfigItem::ipServers_, ReadRule::Reported},
            {"/sta_ta", &AppConfigItem::staIsTAOn_, ReadRule::Reported},
            {"/sta_ta_rate", &AppConfigItem::staTARate_, ReadRule::Reported},
            {"/sta_ta_countries", &AppConfigItem::staTACountries_, ReadRule::Reported},
            {"/local_cb_version", &AppConfigItem::localCbVersion_, ReadRule::Reported},
            GameFunctionSettings::readStep<AppConfigItem>,
        }};
    return table;
}

bool AppConfigItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "AppConfigItem", document) && fields().read(*this, document);
}

}  // namespace nimbo
