#pragma once

#include <string>
#include <vector>

#include "app/DailyGoalRules.h"
#include "bridge/AdTypes.h"
#include "daily/UI_DailyGoalsRewardDelegate.h"
#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_VideoRewardDelegate.h"
#include "toolkit/PageNode.h"

namespace engine {
class Label;
class NineSliceSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

class ZTLockCtlButton;

// Page 0 of the hall: today's four daily goals (remove 100 numbers, remove 200 numbers, play the daily
// challenge, watch a video), each a row with its bar, its count, its 10 goal points and a go button
// that leads to it, under a score bar of goal points with chests at 10, 20 and 30. Entering the page
// credits the goals reached since the last visit: each row's tick stamps, its points fly to the score
// bar, and the bar halts at each chest it reaches, whose dialog opens before the bar goes on. While
// that runs, the hall takes no touches and the go buttons are off.
class UI_HallPageDaily : public PageNode, public UI_VideoRewardDelegate, public UI_DailyGoalsRewardDelegate {
public:
    static constexpr int kGoals = dailygoals::kGoals;
    static constexpr int kChests = 3;
    // Child tags of a goal frame and of a chest sprite.
    static constexpr int kTagPointIcon = 100;
    static constexpr int kTagTick = 102;
    static constexpr int kTagBarBackground = 103;
    static constexpr int kTagCount = 104;
    static constexpr int kTagBar = 1;
    static constexpr int kTagChestAnimation = 10;

    UI_HallPageDaily() = default;
    ~UI_HallPageDaily() override;

    // Null when init fails. The hall's tab view creates it with the page size.
    static UI_HallPageDaily* create(const engine::Size& size);
    const char* kindName() const override { return "UI_HallPageDaily"; }

    void update(float dt) override;
    void onPageEnter() override;
    void onPageExit() override;
    using PageNode::init;
    virtual bool init(const engine::Size& size);
    virtual void initPara();
    void RemoveDailyGoalsRewardCall(int chest) override;
    void toOpenBox(int chest) override;
    // Does nothing: the video goal is credited when the video-reward dialog's closing is heard.
    void ClaimVideoRewardCall() override;

    // Observer of "NOTIFICATION_DAILYGOALSCOMPLETE": credits the video goal while the page is shown.
    void RefreshDailyGoal(void* sender);
    void onGoItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event);
    // Leaves the hall for a new game.
    void goToGame();
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    // Opens the 100-coin video-reward dialog; no flow calls it.
    void CreateVideoReward();

    // Crediting: on entry, and of the video goal.
    void initDailyData();
    void afterVideorefresh();
    // The steps of a row's credit animation.
    void showFinishEffect(engine::Node* frame, int row);
    void showProgressUp(engine::Node* frame);
    void changeFrameBg(engine::Node* frame);
    void showflyEffect(engine::Node* frame);
    // Opens the next chest the bar has reached.
    void ProgressFinishCall();

    // No flow calls these.
    bool checkBoxs();
    void enablebtns(bool enabled);
    void goToRewardLayer(int chest);
    bool progressNeedToContinue() const;

    int getStopScore() const { return stopScore_; }
    int getTargetScore() const { return targetScore_; }
    bool isAnimating() const { return animating_; }

private:
    void buildScoreBar();
    void buildRow(int row);
    void readProgress();
    // The score bar fills to the stop score (after `delay` seconds), then the next chest opens.
    void moveBarToStop(float delay, float fillDelay);
    // The sequence ends: the hall takes touches again and the tab bar hears of it.
    void endSequence();
    void showColorLayer();
    void hideColorLayer();
    // Adds the points to today's score and sets where the bar ends and halts first.
    void addScore(int points);
    int playTimes() const;

    int progress_[kGoals] = {};
    int chestsEarned_ = 0;
    int pointsAdded_ = 0;
    float oldScore_ = 0.0f;
    int targetScore_ = 0;
    int stopScore_ = 0;
    bool acceptsTaps_ = false;
    bool startingGame_ = false;
    bool active_ = false;
    float idleTime_ = 0.0f;
    bool animating_ = false;
    bool rewarded_ = false;
    bool updateScheduled_ = false;
    std::vector<engine::Node*> frames_;
    std::vector<engine::Sprite*> chests_;
    std::vector<ZTLockCtlButton*> goButtons_;
    engine::NineSliceSprite* panel_ = nullptr;
    engine::ProgressTimer* scoreBar_ = nullptr;
    engine::Sprite* scoreIcon_ = nullptr;
    std::vector<engine::Sprite*> markers_;
    engine::Size designSize_ = engine::Size(750.0f, 990.0f);

    // Layout parameters (initPara).
    float textYOffset_ = 0.0f;
    float rewardYRatio_ = 0.0f;
    float barXRatio_ = 0.0f;
    float barYRatio_ = 0.0f;
    float textXRatio_ = 0.0f;
    float countXRatio_ = 0.0f;
    float goLabelYRatio_ = 0.0f;
    int countFontSize_ = 0;
    float rowScale_ = 0.0f;
};
