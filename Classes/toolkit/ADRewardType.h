#pragma once

// The rule by which a reward button may be paid (ZTUtilities::hasAdReward, sholdPlayRewardAdType).
enum class ADRewardType : int {
    // A rewarded video only: the finish layer's video, the end-of-game reward.
    VideoOnly = 1,
    // A video, or an interstitial of any level: the hall's daily page.
    VideoOrInterstitial = 2,
    // A video, or an interstitial of level 2 or more: free coins, the in-game free-coin button, the
    // daily-bonus and star-box doubling.
    VideoOrGoodInterstitial = 3,
    // As 3, but a ready video always wins: the revive dialogs.
    VideoFirstOrGoodInterstitial = 4,
};
