#pragma once

#include <vector>

#include "daily/ChallengeCalendarGrid.h"
#include "daily/UI_FinishChallengeDelegate.h"
#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

namespace engine {
class ColorLayer;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The daily challenge's result over the game scene: mode 1 the win, 4 the loss, 3 the month's trophy
// reached (tier 1 bronze, 2 silver, 3 gold), and 2 the played day's crown. A crown new to its day
// opens the month's calendar: the crown flies into the day, then into the trophy panel, the month's
// bar grows, a trophy reached pulses, and the layer tells its delegate the tier (0 for none) and
// removes itself; it takes no tap meanwhile. The other modes wait for their creator to close them.
class UI_FinishChallengeLayer : public engine::Layer {
public:
    UI_FinishChallengeLayer() = default;
    ~UI_FinishChallengeLayer() override;
    // Null when init fails. The delegate (not owned) may be null.
    static UI_FinishChallengeLayer* create(int year, int month, int day, UI_FinishChallengeDelegate* delegate,
                                           int mode, bool newCrown, int trophyTier);
    using Layer::init;
    virtual bool init(int year, int month, int day, UI_FinishChallengeDelegate* delegate, int mode,
                      bool newCrown, int trophyTier);
    virtual void initInsetUI();
    virtual void initBg();
    virtual void refreshCalendarUI(int year, int month);
    virtual void refreshCupUI(int year, int month);
    virtual void initpara();
    const char* kindName() const override { return "UI_FinishChallengeLayer"; }

    UI_FinishChallengeDelegate* getDelegate() const { return delegate_; }
    int getMode() const { return mode_; }
    int getReachedTier() const { return reachedTier_; }

    // The steps of the crown's flight.
    void displayCorwnFinish();
    void initCanderInfo();
    void crownMoveToDayLableCallBack();
    void crownMoveToCrownCallBack() {}
    void crownMoveEndCallBack();
    void changeCup();
    void closeCallBack();

    // No flow calls these: the day buttons are disabled here.
    int defaultDay(int year, int month, int days) const;
    int getWeekDay(int year, int month, int day) const;
    void refreshDateUI(int year, int month, int day);
    void toChooseWeekItem(engine::Ref* sender, engine::ControlEvent event);
    void toShowCupList(engine::Ref*, engine::ControlEvent) {}

private:
    engine::Vec2 inLayer(const engine::Node* node, const engine::Vec2& point) const;
    const ChallengeCalendarGrid::Day* playedDay() const;

    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    int mode_ = 0;
    bool newCrown_ = false;
    int tier_ = 0;
    UI_FinishChallengeDelegate* delegate_ = nullptr;
    int todayYear_ = 0;
    int todayMonth_ = 0;
    int todayDay_ = 0;
    bool previousMonth_ = false;
    bool today_ = false;
    int count_ = 0;
    int shownCount_ = 0;
    int days_ = 0;
    int reachedTier_ = 0;
    int chosenDay_ = 0;
    float crownScale_ = 1.0f;
    float crownSmallScale_ = 0.3f;
    float pulseScale_ = 1.0f;
    float pulseSmallScale_ = 0.85f;
    float frameScale_ = 1.0f;
    engine::Size visibleSize_;

    engine::ColorLayer* semiBlack_ = nullptr;
    engine::Node* centre_ = nullptr;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* weekStrip_ = nullptr;
    engine::NineSliceSprite* trophyPanel_ = nullptr;
    engine::RefVector<engine::ControlButton> dayButtons_;
    std::vector<ChallengeCalendarGrid::Day> dayNodes_;
    ChallengeCalendarGrid::Panel cup_;
    engine::Sprite* flyingCrown_ = nullptr;
};
