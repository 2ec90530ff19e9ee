#pragma once

// What the opener of the highest-score cup layer hears: it closed.
class BestScoreCupLayerDelegate {
public:
    virtual void onBestScroeCupLayerClose() = 0;

protected:
    ~BestScoreCupLayerDelegate() = default;
};
