#pragma once

#include <string>
#include <vector>

#include "postgame/UI_FinishLayerDelegate.h"
#include "postgame/UI_StarBoxDelegate.h"

// What the result layer's and the star box's tests stand in for: the game scene hearing the layer
// close, the opener of the box, and a look at what was put on the running scene.
namespace resultopeners {

// Each close as "<bonus offered> <interstitial due>", 0 or 1 each.
struct GameSceneStandIn : UI_FinishLayerDelegate {
    virtual ~GameSceneStandIn() = default;
    void CloseCall(bool bonusOffered, bool showInterstitial) override {
        closes.push_back(std::to_string(bonusOffered) + " " + std::to_string(showInterstitial));
    }
    std::vector<std::string> closes;
};

struct BoxOpener : UI_StarBoxDelegate {
    virtual ~BoxOpener() = default;
    void StarBoxClaimCall() override { ++claimed; }
    void StartBoxCloseCall() override { ++closed; }
    int claimed = 0;
    int closed = 0;
};

}  // namespace resultopeners
