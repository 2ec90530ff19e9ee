#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "postgame/UI_FinishGetStarDelegate.h"
#include "postgame/UI_StarBoxDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The stars-earned dialog: a star pops up with "+1" and flies into the star-box bar, which fills to the
// stored stars; a full box opens the star box, and once it is claimed (at once when the box is not
// full) the experience icon flies to the centre and the opener hears where it ended. It writes no
// player data, only the star-move task's two flags, and stays, finished, until its owner removes it.
class UI_FinishGetStarDialog : public engine::Layer, public UI_StarBoxDelegate {
public:
    UI_FinishGetStarDialog() = default;
    // Null when init fails.
    static UI_FinishGetStarDialog* create(UI_FinishGetStarDelegate* delegate);
    bool init() override;
    virtual void initPara();
    // The experience icon's flight: after the claim of a full box, else at once on arrival.
    void StarBoxClaimCall() override;
    const char* kindName() const override { return "UI_FinishGetStarDialog"; }

    UI_FinishGetStarDelegate* getDelegate() const { return delegate_; }

    void starStarMove();
    void starMove(const engine::Vec2& from, const engine::Vec2& via, const engine::Vec2& to);
    void StarMoveEnd();
    // The close an owner may call; the dialog never closes itself.
    void removeSp(engine::Ref* sender);

private:
    UI_FinishGetStarDelegate* delegate_ = nullptr;
    engine::Size size_;
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* star_ = nullptr;
    engine::Label* plusLabel_ = nullptr;
    engine::Sprite* expIcon_ = nullptr;
    engine::Label* expLabel_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::ProgressTimer* barFill_ = nullptr;
    engine::Sprite* barStar_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::MenuItem* continueItem_ = nullptr;
    int fullCount_ = 0;
    float popScale_ = 0.0f;
    float flyScale_ = 0.0f;
    float arrivedScale_ = 0.0f;
    float expScale_ = 0.0f;
    DialogShell shell_;
};
