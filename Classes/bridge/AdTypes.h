#pragma once

// The kind of an ad, as bit values; the Java side receives it as a 64-bit integer.
enum class AdTypes : int {
    Banner = 1,
    BigBanner = 4,
    Interstitial = 8,
    RewardedVideo = 16,
    NativeAd = 32,
    SplashAd = 64,
};
