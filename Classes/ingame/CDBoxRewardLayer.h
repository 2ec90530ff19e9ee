#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class SkeletonNode;
}

// The opening of the count-down gift box: the box opens in the middle of the screen, then 100 coins
// fly to the running game's coin icon and reach the balance as they land. Every touch is swallowed
// while it plays; it removes itself.
class CDBoxRewardLayer : public engine::Layer {
public:
    static constexpr int kCoins = 100;

    ~CDBoxRewardLayer() override = default;
    // Null when init fails.
    static CDBoxRewardLayer* create();
    bool init() override;
    const char* kindName() const override { return "CDBoxRewardLayer"; }

    // The box's opening has ended: the coins fly.
    void onBoxAnimComplete(int track);

private:
    engine::SkeletonNode* box_ = nullptr;
    engine::Node* reward_ = nullptr;
    bool opened_ = false;
};
