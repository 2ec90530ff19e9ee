#pragma once

#include <string>

#include "daily/UI_DailyBonusDelegate.h"
#include "daily/UI_DailyBonusRewardDelegate.h"
#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class ColorLayer;
class Label;
class NineSliceSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The seven-day sign-in: a calendar of seven daily rewards, days already taken ticked. When today's
// reward is due, today's tile shakes, its plate falls away and the reward dialog opens; when it was
// taken already, the done button closes it. Closing tells the opener.
class UI_DailyBonusDialog : public engine::Layer, private UI_DailyBonusRewardDelegate {
public:
    static constexpr int kDays = 7;

    UI_DailyBonusDialog() = default;
    ~UI_DailyBonusDialog() override;
    // Null when init fails.
    static UI_DailyBonusDialog* create(UI_DailyBonusDelegate* delegate, const engine::Vec2& flyTarget);
    using Layer::init;
    virtual bool init(UI_DailyBonusDelegate* delegate, const engine::Vec2& flyTarget);
    virtual void initBg();
    virtual void initDailyInfo();
    const char* kindName() const override { return "UI_DailyBonusDialog"; }

    UI_DailyBonusDelegate* getDelegate() const { return delegate_; }
    int getDay() const { return day_; }
    bool isClaimedToday() const { return claimedToday_; }

    // Decides today's day and whether it was taken, and fills the reward table.
    void getTimeStyle();
    void dispalyDailyRewardInfo();
    // The steps of today's tile opening.
    void showCurrentDayInfo(float);
    void startShake();
    void shakeFinish(float);
    void scaleFinish(engine::Node* node);
    void toolDisplayAniamtion(float);
    void duiGouAniamtion();
    void duiAnimationFinish();
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void removeSp(engine::Node* node);
    // The end of the close animation; the arguments have no effect.
    void ExitFinishCall(int, const std::string&);

    // Every touch is taken, and nothing is done with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // No flow calls these.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void startGuide();
    void ShowGuideCover(bool show);
    void ButtonSceleReset();
    bool GetDailyBonusOfDay(int day, int& kind, int& amount, int);
    void ProgressFinishCall1() {}
    void frontLightDisaper() {}
    void AlphaChage() {}
    void LightDisaperFinish() {}
    void ClaimDailyBonusSuccessFinished() {}
    void ClaimDailyBonusCloseFinished() {}

private:
    void RemoveBonusRewarCall() override;

    engine::Size size_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* board_ = nullptr;
    engine::NineSliceSprite* titlePlate_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Sprite* giftBox_ = nullptr;
    engine::Sprite* tiles_[kDays] = {};
    engine::Sprite* plates_[kDays] = {};
    engine::Label* dayNumbers_[kDays] = {};
    engine::RefVector<engine::Node> tileList_;
    engine::RefVector<engine::Node> plateList_;
    bool claimedToday_ = false;
    int day_ = 1;
    int kinds_[kDays] = {};
    int amounts_[kDays] = {};
    engine::Sprite* todayPlate_ = nullptr;
    engine::ProgressTimer* todayCheck_ = nullptr;
    engine::Sprite* todayTile_ = nullptr;
    engine::Sprite* todayOverlay_ = nullptr;
    engine::Sprite* todayGlow_ = nullptr;
    UI_DailyBonusDelegate* delegate_ = nullptr;
    DialogShell shell_;
    engine::ControlButton* doneButton_ = nullptr;
    engine::Vec2 flyTarget_;
    engine::Sprite* starLight_ = nullptr;
    engine::Sprite* trophy_ = nullptr;
    engine::ColorLayer* guideCover_ = nullptr;
    float gridTop_ = 710.0f;
    float gridCentre_ = 0.0f;
    float rowStep_ = 212.0f;
    float columnStep_ = 190.0f;
    bool futureTilesShown_ = true;
};
