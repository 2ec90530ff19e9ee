#pragma once

#include <string>

namespace hands {

// What a player does with ads and the store, as the game's screens will ask for them: a reward button
// that is paid by a rewarded video (or an interstitial in its place), the interstitial after a game,
// a buy button. What the game then hears of it (the ad events and the purchase outcome) is told as
// lines. The desktop host's commands call these. Engine thread only.
class ShopHands {
public:
    // A reward button (the free-coins rule): what was started, in one line.
    static std::string playReward();
    // The interstitial at the end of a game: what was started, in one line.
    static std::string playInterstitial();
    // A buy button: starts the store purchase of the product; what was started, in one line.
    static std::string buy(const std::string& productId);
    // One line for each ad event and purchase outcome heard since the last call ("" when none). The
    // first call starts listening.
    static std::string heardLines();
};

}  // namespace hands
