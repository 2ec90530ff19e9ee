#pragma once

// A pop-up task of the after-game queue. So far only its value that the game scene reads or writes.
class UITaskStarMove {
public:
    // Set when the end-of-game bonus was taken with a rewarded video; the game scene flies the coins and
    // clears it.
    static inline bool bCollectGens = false;
};
