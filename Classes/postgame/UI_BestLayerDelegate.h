#pragma once

// What the game scene hears from the new-best layer: it closed.
class UI_BestLayerDelegate {
public:
    virtual void onUIBestLayerClosed() = 0;

protected:
    ~UI_BestLayerDelegate() = default;
};
