#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

class DailyGiftDelegate;

namespace engine {
class SkeletonNode;
class Sprite;
}  // namespace engine

// The player's progress along the little road of stations towards the next daily gift chest: the
// marker jumps from the station of the previous game to this one's, the station lights up, and the
// chest shakes when the gift is due. It closes 5 s after the marker arrived, or at the first touch
// after that, and then tells its opener once. A play the road does not cover makes no layer.
class DailyGiftLayer : public engine::Layer {
public:
    ~DailyGiftLayer() override = default;

    // Null when init fails, and for a play with no station to come from.
    static DailyGiftLayer* create(DailyGiftDelegate* delegate);
    bool init() override;
    const char* kindName() const override { return "DailyGiftLayer"; }
    void update(float dt) override;

    int getDay() const { return day_; }
    int getPlay() const { return play_; }
    int getStations() const { return stations_; }
    int getOffset() const { return offset_; }
    bool shakes() const { return shake_; }
    bool hasArrived() const { return arrived_; }
    // When the chest shakes next, in seconds after the last shake.
    float getNextShake() const { return nextShake_; }

    void BgFadeFinishCall();
    void moveEnd();
    // Closes once.
    void removeLayer();

private:
    void ExitFinishCall();

    DailyGiftDelegate* delegate_ = nullptr;
    int day_ = 0;
    int play_ = 0;
    int stations_ = 0;
    int offset_ = 0;
    engine::Vec2 target_;
    bool shake_ = false;
    bool arrived_ = false;
    float shakeTimer_ = 0.0f;
    float nextShake_ = 3.3f;
    float elapsed_ = 0.0f;
    float closeDelay_ = 5.0f;
    bool closing_ = false;
    engine::Sprite* path_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    engine::SkeletonNode* chest_ = nullptr;
};
