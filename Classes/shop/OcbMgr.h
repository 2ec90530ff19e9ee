#pragma once

#include <cstdint>
#include <functional>

// The game's façade over the cross-promotion SDK; here the two results the Java side reports.
class OcbMgr {
public:
    // Run once when the cross-promotion interstitial closes.
    static std::function<void()> sInterstitialDidClose;
    // The more-games list was refreshed; the two counts as Java's longs read them, unsigned.
    static std::function<void(std::uint64_t, std::uint64_t)> sMoreRefreshCallback;

    // Takes the stored close callback out and calls it; a second report calls nothing.
    static void onInterstitalDidClose();
};
