#pragma once

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_ShareSuccessDelegate.h"
#include "toolkit/PageNode.h"

namespace engine {
class Label;
class SkeletonNode;
class Sprite;
}  // namespace engine

// Page 1 of the hall, the one it opens on: new game, continue the saved game, the best score, the
// side buttons of the timed offer (left) and of more games (right), the test button under its switch,
// and in the middle the daily-challenge panel beside the panel of a running timed activity (postcard
// collection or ranking match).
class UI_HallPageStart : public PageNode, public UI_ShareSuccessDelegate {
public:
    UI_HallPageStart() = default;
    ~UI_HallPageStart() override = default;

    // Null when init fails.
    static UI_HallPageStart* create(const engine::Size& size);
    void update(float dt) override;
    void onPageEnter() override;
    void onPageExit() override;
    using PageNode::init;
    virtual bool init(const engine::Size& size);
    const char* kindName() const override { return "UI_HallPageStart"; }

    // Whether the player's place in the current match improved since the place last stored.
    static bool checkMatchGameSign();
    // Places and shows the middle panels after the current activity.
    void refreshMiddleButton();

    void StartCallBack(engine::Ref* sender, engine::ControlEvent event);
    void ContinueCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toPromotionCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toGameCenterCallBack(engine::Ref* sender, engine::ControlEvent event);
    void onTestButtonCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toChallengeCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toPostcardCallBack(engine::Ref* sender, engine::ControlEvent event);
    void toMatchCallBack(engine::Ref* sender, engine::ControlEvent event);
    void ChallengeCallBack(engine::Ref* sender, engine::ControlEvent event);
    void loadFinishEventCall();
    void activityStartTip();
    void activityEndTip();
    void matchDialogClose();

    void initMoreGame(float);
    void displayMoreGame();
    // Members no flow calls.
    void goToGame(bool clear);
    void gameCenterMoveInCall();
    void refreshIcon(engine::Node* node, bool show);
    void changeIcon(engine::Node* newNode, engine::Node* oldNode);

    engine::Sprite* getOfferNode() const { return offerNode_; }
    engine::Sprite* getMoreGamesNode() const { return moreNode_; }
    engine::Sprite* getChallengePanel() const { return challengePanel_; }
    engine::Sprite* getPostcardIcon() const { return postcardIcon_; }
    engine::Sprite* getMatchPanel() const { return matchPanel_; }
    engine::Sprite* getMatchDot() const { return matchDot_; }
    engine::Label* getBestTitle() const { return bestTitle_; }
    engine::Label* getBestScore() const { return bestScore_; }
    engine::ControlButton* getContinueButton() const { return continueButton_; }

private:
    void buildButtons();
    void buildMiddle();
    void pushGameCenter();
    void refreshPostcard();
    void refreshMatch();
    std::string timeLeftText() const;

    engine::Size size_;
    int playTimes_ = 0;
    float clock3_ = 0.0f;
    float clock2_ = 0.0f;
    bool activityOpen_ = false;
    int activityId_ = -1;
    int activityType_ = 0;

    engine::ControlButton* newGameButton_ = nullptr;
    engine::ControlButton* continueButton_ = nullptr;
    engine::Label* bestTitle_ = nullptr;
    engine::Label* bestScore_ = nullptr;
    engine::Sprite* offerNode_ = nullptr;
    engine::Sprite* moreNode_ = nullptr;
    engine::Sprite* bubble_ = nullptr;

    engine::Sprite* challengePanel_ = nullptr;
    engine::SkeletonNode* challengeSparkle_ = nullptr;
    engine::Sprite* postcardIcon_ = nullptr;
    engine::SkeletonNode* postcardSparkle_ = nullptr;
    engine::Label* postcardName_ = nullptr;
    engine::Label* postcardTime_ = nullptr;
    engine::Sprite* matchPanel_ = nullptr;
    engine::SkeletonNode* matchSparkle_ = nullptr;
    engine::Label* matchScore_ = nullptr;
    engine::Label* matchTime_ = nullptr;
    engine::Sprite* matchDot_ = nullptr;
};
