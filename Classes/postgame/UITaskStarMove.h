#pragma once

#include "postgame/UITaskBase.h"

// A pop-up task that never shows; its flags carry a game's stars and the bonus chest's video reward
// between the screens at the end of a game.
class UITaskStarMove : public UITaskBase {
public:
    // Set when the end-of-game bonus was taken with a rewarded video; the game scene flies the coins and
    // clears it.
    static bool bCollectGens;
    // The stars of the game just finished wait to be flown to the star progress, and how many.
    static bool bCollectStar;
    static int collectStarNum;

    static UITaskStarMove* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override {}
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskStarMove() = default;
};
