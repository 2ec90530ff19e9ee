#pragma once

// What the game scene hears from the prize wheel: the prize won, and the wheel closed (whether a
// prize was taken, and which).
class UI_PrizeDrawLayerDelegate {
public:
    virtual void getPrizeCall(int prize) = 0;
    virtual void prizeCloseCall(bool taken, int prize) = 0;

protected:
    ~UI_PrizeDrawLayerDelegate() = default;
};
