#pragma once

#include "engine/scene/Layer.h"

class GuidePraiseDelegate;

// A short full-screen praise over the tutorial board: a picture that pops in with its sound. For its
// first second it swallows every touch and does nothing; after that the next touch to end tells the
// delegate once and removes the layer.
class GuidePraiseLayer : public engine::Layer {
public:
    // Selects the picture "guide/hua<n>.png" and the sound "sound/guide<n>.mp3".
    enum PraiseType { kPraise0 = 0, kPraise1 = 1 };

    GuidePraiseLayer() = default;
    ~GuidePraiseLayer() override = default;
    // Null when init fails.
    static GuidePraiseLayer* create(PraiseType type);
    using Layer::init;
    virtual bool init(PraiseType type);
    const char* kindName() const override { return "GuidePraiseLayer"; }

    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual GuidePraiseDelegate* getDelegate() const { return delegate_; }
    // Not owned; may be null.
    virtual void setDelegate(GuidePraiseDelegate* delegate) { delegate_ = delegate; }

    // Tells the delegate and goes, whether or not its first second has passed.
    void close();
    bool isCloseEnabled() const { return closeEnabled_; }

private:
    bool closeEnabled_ = false;
    PraiseType type_ = kPraise0;
    GuidePraiseDelegate* delegate_ = nullptr;
};
