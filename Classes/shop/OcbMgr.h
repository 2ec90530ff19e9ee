#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/config/AppMoreItem.h"

// The game's façade over the cross-promotion SDK (OrvaneGameShow): the cross-promotion interstitial,
// the banner and the more-games list of the maker's other apps. Shown and tapped entries of the list
// are reported to the attribution service when they carry a tracker. Engine thread only.
class OcbMgr {
public:
    // Run once when the cross-promotion interstitial closes.
    static std::function<void()> sInterstitialDidClose;
    // The more-games list was refreshed; the two counts as Java's longs read them, unsigned.
    static std::function<void(std::uint64_t, std::uint64_t)> sMoreRefreshCallback;

    // A lazily made instance without state; nothing needs it.
    static OcbMgr* getInstance();

    static void cacheBanner();
    static void cacheInterstitial();
    static bool hasInterstitial();
    // Stores the close callback (replacing an earlier one) and asks the host to show the interstitial;
    // callers test hasInterstitial first.
    static void showInterstitial(std::function<void()> onClose);
    // Takes the stored close callback out and calls it; a second report calls nothing.
    static void onInterstitalDidClose();

    // With requireImages every entry's icon must also be downloaded.
    static bool hasMoreItems(bool requireImages);
    static void cacheMoreItems();
    static std::vector<nimbo::AppMoreItem> getMoreItems();
    // The attribution reports of an entry shown and of an entry tapped (which then opens its page).
    static void onMoreItemDidPresent(const nimbo::AppMoreItem& item);
    static void onMoreItemDidClick(const nimbo::AppMoreItem& item);

    // The attribution service's URL templates; the host fills in the placeholders.
    static std::string impressionTemplate();
    static std::string clickTemplate();

private:
    OcbMgr() = default;
};
