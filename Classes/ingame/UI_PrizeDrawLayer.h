#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "ingame/UI_PrizeRewardDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The in-game bonus wheel. It turns on its own from the moment it opens; its button plays a rewarded
// video, and a video that pays slows the wheel down onto a prize drawn by weight (the guide flag
// forces 5 hints), which the claim layer then shows and pays. The wheel tells its opener once how it
// ended: through its close button (an opening counted, nothing claimed), a video without reward, or
// the claimed prize.
class UI_PrizeDrawLayer : public VoDialog, public UI_PrizeRewardDelegate {
public:
    enum SpinState { kIdle = 0, kSlowing = 1, kStopped = 2 };
    // The statistics token's id of the wheel's video, as the game scene opens it.
    static constexpr int kVideoSource = 9;

    UI_PrizeDrawLayer() = default;
    ~UI_PrizeDrawLayer() override = default;
    // Null when init fails. The positions are world points: the coin icon the claimed coins fly to, and
    // the point the wheel flies in from and back to ((0, 0): it pops in and out in place).
    static UI_PrizeDrawLayer* create(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                                     const engine::Vec2& coinIcon, const engine::Vec2& launch, bool guide);
    virtual void initPara();
    using VoDialog::init;
    virtual bool init(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                      const engine::Vec2& coinIcon, const engine::Vec2& launch, bool guide);
    // The claim layer's report: the prize was taken.
    void ClaimPrizeCall() override;
    virtual bool getIsGuidType() const { return guide_; }
    virtual void setIsGuidType(bool guide) { guide_ = guide; }
    void update(float dt) override;
    const char* kindName() const override { return "UI_PrizeDrawLayer"; }

    UI_PrizeDrawLayerDelegate* getDelegate() const { return delegate_; }
    SpinState getSpinState() const { return spinState_; }
    // The disc's rotation in degrees, and the sector drawn (0 before any draw).
    float getDiscRotation() const;
    int getPrizeIndex() const { return prizeIndex_; }

    void onTapToStop(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // What a rewarded video that paid starts: the draw, and the slowing spin onto the drawn sector.
    void startSlowing();
    // Only the first call acts: "EVENT_CLOSE_PRIZE_DIAL", then the wheel goes at once, or through the
    // close animation followed by the end call.
    void closeSelf(bool animate);

private:
    void buildWheel();
    void onVideoReward(AdTypes kind);
    void onVideoClose(AdTypes kind);
    void openClaim();
    void wobblePointer();
    void endCall();

    int source_ = 0;
    int level_ = 0;
    UI_PrizeDrawLayerDelegate* delegate_ = nullptr;
    engine::Vec2 coinIcon_;
    engine::Vec2 launch_;
    bool guide_ = false;

    SpinState spinState_ = kIdle;
    float elapsed_ = 0.0f;
    float startAngle_ = 0.0f;
    float speed_ = 0.0f;
    float currentSpeed_ = 0.0f;
    float deceleration_ = 0.0f;
    float stopTime_ = 0.0f;
    float targetAngle_ = 0.0f;
    int prizeIndex_ = 0;
    bool stopPressed_ = false;
    bool videoRewarded_ = false;
    bool tickOn_ = true;
    float tickTimer_ = 0.0f;
    float tickInterval_ = 0.0f;
    int lastPegTag_ = 0;
    int bonusGotCount_ = 0;
    DialogShell shell_;
    bool claimed_ = false;
    engine::RefVector<engine::Sprite> pegs_;

    float iconRadius_ = 0.0f;
    float pegRadius_ = 0.0f;
    float buttonTextHeight_ = 0.0f;
    engine::Vec2 centre_;

    engine::Sprite* rim_ = nullptr;
    engine::Sprite* disc_ = nullptr;
    engine::Sprite* pointer_ = nullptr;
    engine::Sprite* plate_ = nullptr;
    engine::ControlButton* stopButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
};
