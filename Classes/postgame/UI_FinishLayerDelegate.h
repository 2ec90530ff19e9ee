#pragma once

// What the game scene hears from the result layer: it closed, with the bonus chest offered or not
// and whether an interstitial should follow.
class UI_FinishLayerDelegate {
public:
    virtual void CloseCall(bool /*bonusOffered*/, bool /*showInterstitial*/) {}
    virtual void FinishStartPlay() {}

protected:
    ~UI_FinishLayerDelegate() = default;
};
