#pragma once

#include "engine/scene/Layer.h"

class BestScoreCupLayerDelegate;

// The cup of a best score, the day's (type 0) or the all-time one (any other type): its sounds, then
// one play of its animation while every touch is swallowed; at the animation's end the delegate hears
// it and the layer goes.
class BestScoreCupLayer : public engine::Layer {
public:
    using BestScoreType = int;

    // Null when init fails.
    static BestScoreCupLayer* create(BestScoreType type);
    using engine::Layer::init;
    virtual bool init(BestScoreType type);
    virtual BestScoreCupLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(BestScoreCupLayerDelegate* delegate) { delegate_ = delegate; }
    const char* kindName() const override { return "BestScoreCupLayer"; }

    BestScoreType getType() const { return type_; }
    // Tells the delegate once and leaves.
    void close();

private:
    BestScoreType type_ = 0;
    BestScoreCupLayerDelegate* delegate_ = nullptr;
    bool closed_ = false;
};
