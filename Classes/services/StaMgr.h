#pragma once

#include "sdk/stats/OrvaneSta.h"

// The attribution milestones of the ads: on an install the social network's ads brought, shown
// banners and interstitials and completed rewarded videos are sent as attribution events (their
// tokens are build settings and never appear in a log); a watched video counts in the player data.
// Engine thread only.
class StaMgr {
public:
    using AdType = nimbo::OrvaneSta::AdType;

    static void onAdShown(AdType type);
    static void onAdCompleted(AdType type);
    static void onAdClick(AdType /*type*/) {}
    // A rewarded video closed; watched to the reward, it counts in the player data.
    static void onAdClosed(AdType type, bool rewarded);
};
