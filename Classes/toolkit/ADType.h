#pragma once

// The kind of ad a screen asks the gating rules about (ZTUtilities::ShouldShowAD).
enum class ADType : int {
    Interstitial = 1,
    BigBanner = 2,
    Banner = 3,
    Native = 4,
};
