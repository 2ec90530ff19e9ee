#pragma once

// What the game scene hears from the prize wheel. getPrizeCall is part of the interface, but the wheel
// never calls it; prizeCloseCall comes once, when the wheel ends: whether the prize was claimed, and
// the hints it paid (0 for coins or no prize).
class UI_PrizeDrawLayerDelegate {
public:
    virtual void getPrizeCall(int prize) = 0;
    virtual void prizeCloseCall(bool claimed, int hintCount) = 0;

protected:
    ~UI_PrizeDrawLayerDelegate() = default;
};
