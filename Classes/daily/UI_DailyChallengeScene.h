#pragma once

#include <vector>

#include "daily/ChallengeCalendarGrid.h"
#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The daily-challenge calendar: the current month, or the one before, as a grid of days; the month's
// trophy progress; and the chosen day's panel with its start button (a day not won) or its replay
// button (a day won). Days of the previous month can all be chosen, days of this month up to today.
// Starting a day's game leaves for the game scene; the close button closes the calendar, or goes to
// the hall when the calendar was opened at the end of a challenge game.
class UI_DailyChallengeScene : public engine::Layer {
public:
    UI_DailyChallengeScene();
    ~UI_DailyChallengeScene() override;
    static UI_DailyChallengeScene* create();
    bool init() override;
    virtual void initBg();
    virtual void refreshCalendarUI(int year, int month);
    virtual void refreshCupUI(int year, int month);
    virtual void refreshDateUI(int year, int month, int day);
    virtual bool getIsFinshPop() const { return finishPop_; }
    virtual void setIsFinshPop(bool finishPop) { finishPop_ = finishPop; }
    const char* kindName() const override { return "UI_DailyChallengeScene"; }

    // The live calendar, or null.
    static UI_DailyChallengeScene* instance;

    void initInsetUI();
    void refreshInsetUI();
    // The latest day not won from `days` (previous month) or from today down; -1 when all are won.
    int defaultDay(int year, int month, int days) const;
    // 1 = Monday … 7 = Sunday.
    int getWeekDay(int year, int month, int day) const;

    void toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toGuideMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toChangeMonth(engine::Ref* sender, engine::ControlEvent event);
    void toChooseWeekItem(engine::Ref* sender, engine::ControlEvent event);
    void toStartGame(engine::Ref* sender, engine::ControlEvent event);
    void toShowCupList(engine::Ref* sender, engine::ControlEvent event);
    void toTestMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void showChallengeGuideDialog(float);
    // The interstitial as a challenge starts.
    static void playInterAd();

    // No flow calls these: the frame pushed off to the right, and a finger on the start button.
    void DoTopUIAnim(bool skip);
    float DoMoveOutAnim();
    void showGuide(float);

    bool isShowingPreviousMonth() const { return previousMonth_; }
    int getChosenYear() const { return chosenYear_; }
    int getChosenMonth() const { return chosenMonth_; }
    int getChosenDay() const { return chosenDay_; }
    // The shown month's day buttons, in day order (tag = day), and its trophy panel.
    const engine::RefVector<engine::ControlButton>& getDayButtons() const { return dayButtons_; }
    const ChallengeCalendarGrid::Panel& getCupPanel() const { return cup_; }

private:
    engine::ControlButton* button(const char* picture,
                                  void (UI_DailyChallengeScene::*handler)(engine::Ref*,
                                                                          engine::ControlEvent));
    int shownYear() const;
    int shownMonth() const;

    bool finishPop_ = false;
    bool previousMonth_ = false;
    int todayYear_ = 0;
    int todayMonth_ = 0;
    int todayDay_ = 0;
    int chosenYear_ = 0;
    int chosenMonth_ = 0;
    int chosenDay_ = 0;
    int monthDays_ = 0;
    bool newTrophy_ = false;
    engine::Size visibleSize_;
    engine::RefVector<engine::ControlButton> dayButtons_;
    DialogShell shell_;

    engine::NineSliceSprite* frame_ = nullptr;
    engine::Sprite* monthBar_ = nullptr;
    engine::Label* monthTitle_ = nullptr;
    engine::Label* yearLabel_ = nullptr;
    engine::ControlButton* leftArrow_ = nullptr;
    engine::ControlButton* rightArrow_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::ControlButton* helpButton_ = nullptr;
    engine::NineSliceSprite* weekStrip_ = nullptr;
    engine::NineSliceSprite* trophyPanel_ = nullptr;
    engine::Sprite* datePanel_ = nullptr;
    std::vector<ChallengeCalendarGrid::Day> days_;
    ChallengeCalendarGrid::Panel cup_;
    engine::Sprite* dateFrame_ = nullptr;
    engine::Sprite* dateCrown_ = nullptr;
    engine::Label* dateLabel_ = nullptr;
    engine::ControlButton* startButton_ = nullptr;
    engine::ControlButton* replayButton_ = nullptr;
};
