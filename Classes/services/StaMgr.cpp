#include "services/StaMgr.h"

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "bridge/QXAdjust.h"

void StaMgr::onAdShown(AdType type) {
    if (type != nimbo::OrvaneSta::Banner && type != nimbo::OrvaneSta::Interstitial) {
        return;
    }
    if (QXAdjust::isFacebookNetwork()) {
        QXAdjust::trackEvent(type == nimbo::OrvaneSta::Banner
                                 ? buildsettings::attributionBannerShownToken
                                 : buildsettings::attributionInterstitialShownToken);
    }
}

void StaMgr::onAdCompleted(AdType type) {
    if (type == nimbo::OrvaneSta::RewardedVideo && QXAdjust::isFacebookNetwork()) {
        QXAdjust::trackEvent(buildsettings::attributionRewardedCompletedToken);
    }
}

void StaMgr::onAdClosed(AdType /*type*/, bool rewarded) {
    if (rewarded) {
        GameDataService::getGameInstance()->addWatchVideoNum();
    }
}
