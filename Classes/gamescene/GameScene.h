#pragma once

#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "board/GameDelegate.h"
#include "board/MapMergeEndData.h"
#include "daily/UI_FinishChallengeDelegate.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ControlButton.h"
#include "ingame/BestScoreCupLayerDelegate.h"
#include "ingame/BuyChangeCntDelegate.h"
#include "ingame/GuidePraiseDelegate.h"
#include "ingame/GuidePraiseLayer.h"
#include "ingame/UI_LevelUpDelegate.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "postgame/UI_BestLayerDelegate.h"
#include "postgame/UI_EndShowRewardDelegate.h"
#include "postgame/UI_FinishGetStarDelegate.h"
#include "postgame/UI_FinishLayerDelegate.h"

class GameAnimLayer;
class GameMapLayer;
class GameTestInfoLayer;
class GameUILayer;
class ScoreProgressBar;
class ZTBgLayer;

namespace ZTUI {
class ZTPopLayer;
}

namespace engine {
class Label;
class Menu;
class SkeletonNode;
class Sprite;
}  // namespace engine

// The scene in which one game is played, from the deal to the end. It builds the background, the bars,
// the board between them, the effect layer, the round title and the two prop buttons, deals the board
// or restores the saved game, and turns every move the board reports into its consequences: the score,
// the collect flights, a new round when the board is empty, the best-score and combo labels, the
// game-over test and the prize button. While it is on screen it is the running game behind
// GameInterface. Made through UI_Creator::createGameScene.
class GameScene : public engine::Scene,
                  private GameDelegate,
                  private UI_FinishLayerDelegate,
                  private UI_LevelUpDelegate,
                  private UI_EndShowRewardDelegate,
                  private UI_FinishChallengeDelegate,
                  private UI_BestLayerDelegate,
                  private BestScoreCupLayerDelegate,
                  private BuyChangeCntDelegate,
                  private UI_PrizeDrawLayerDelegate,
                  private UI_FinishGetStarDelegate,
                  private GuidePraiseDelegate {
public:
    GameScene() = default;
    ~GameScene() override;
    // Prepares the next game in the model, builds the scene and deals or restores the board; false only
    // when the engine scene cannot be made.
    bool init() override;
    const char* kindName() const override { return "GameScene"; }

    void onEnter() override;
    void onExit() override;
    // Play time, the input-lock watchdog and the add tip's countdown.
    void update(float dt) override;

    // The first entry starts the game: the board's start, then the start animation (after 0.3 s, or
    // when the gift box shows first, once it has closed).
    void gameStart();
    void showGameStartAnim();
    // The cells come in one after another, except in a restored normal game, whose cells are simply there.
    void showMapStartAni();
    void onGameStartAniEnd();
    void refreshBg();
    // The more-games list: copied once it is there, else fetched.
    void initMoreGame();

    // --- A move's aftermath -----------------------------------------------------------------------------
    void onMergeNumberStart(void* payload);
    // The move's record is valid only during the call; nothing for none.
    void onMergeNumberEnd(void* payload);
    // Whether this move broke a best score, shown with its label; the score labels are refreshed.
    bool checkBreakBestScore(const engine::Vec2& at, bool noRowsDeleted);
    // Whether the combo label of the kind showed (each kind once a round).
    bool checkCombo(const engine::Vec2& at, int kind, bool noRowsDeleted);
    void updateChallengeTargetBar();

    // --- Rounds -------------------------------------------------------------------------------------
    // Starts the next round when the board is empty; quiet leaves out the congratulation.
    bool checkStageLevelUp(bool quiet);
    // The congratulation with the round's coins.
    void showLevelStageDone();
    // The round banner into the round title, then the tests the move left for after it.
    void onScoreFactorsRiseClosed(void* object);
    void updateTopStageLevel();

    // --- Targets, the tutorial and the language ---------------------------------------------------------
    void showGameScoreTagetTip(bool start);
    void onGameScoreTargetLayerColsed(void* object);
    bool checkScoreTargetComplete();
    void updateTopLeftStageProgress();
    void onGuideNext();
    // The tutorial's praise over the board, the scene told when it closes (no flow shows it yet).
    void showGuidePraiseLayer(GuidePraiseLayer::PraiseType type);
    void refreshLanguage();

    // --- Props, the saved game and the end --------------------------------------------------------------
    void updateLeftPropCnt();
    void showAddNumberTips();
    void restoreGame(const rapidjson::Document& document);
    // Serialises and stores a saved game; nothing for a null root.
    virtual void SaveDocToFile(const rapidjson::Value& document);
    // Ends the game half a second after it is won or after the last possible move; with additions
    // left and no pair it points at the add button.
    void checkGameOver();
    // Marks an unwon game over and closes it.
    void gameOver();
    // Both prop buttons move below the screen in 0.3 s.
    void moveOutPropBtns();
    void promotePropBtn(engine::Node* button);
    void restorePropBtn(engine::Node* button);
    // The hint purchase dialog, as a tap on the hint button with no hint left opens it.
    void buyChangeCnt();
    // The prize draw (tag 101), unless it is open already.
    void showBonusLayer(const engine::Vec2& start, bool guide);

    // --- The end and the finish flow ---------------------------------------------------------------------
    void showChallengeResultLayer(bool won);
    void showBlocksDropDown();
    void onBlocksDropDownEnd();
    void showGameOverInterAd();
    void startFinishProcess();
    // The final board on a card, 2.5 s, then the experience.
    void showSmallMap();
    void rewardExp();
    void onRewardExpEnd();
    void showFinishLayer();
    void showFinishInterAD();
    void startFinishTask();
    void playInterAd();
    // Deletes the saved game: always with force, else unless the running game is a daily challenge or
    // an activity game other than the ranking match.
    static void ClearGameData(bool force);

    // --- Operations no flow calls yet (the revive offer, the beat share of a won game, and others) ------
    // The revive offer over the top of the board (z 99); the saved game goes where it may be cleared.
    void showRescueLayer();
    // The game as the opener of a best-score cup layer: its close checks for the end of the game.
    BestScoreCupLayerDelegate* bestScoreCupOpener() { return this; }
    // The share of players beaten, then the experience.
    void showFightData();
    void showLevelUpLayer();
    // The new-best layer, after an all-time best only; showUIBestLayer shows it for that score.
    void checkBreakBestScoreReward();
    void showUIBestLayer(int score);
    // Closes the prize draw and brings the bonus button back.
    void removeBonusLayer();
    void OnSkipGuide(engine::Ref* sender);
    void showTopTargeParticletAni();
    void moveOutTargetBar();
    void moveOutScoreTarget();
    void moveOutTopScoreAndLevel();

    // What tests and the desktop host read.
    GameMapLayer* getMapLayer() const { return board_; }
    GameUILayer* getUILayer() const { return bars_; }
    GameAnimLayer* getAnimLayer() const { return effects_; }
    ScoreProgressBar* getProgressBar() const { return progressBar_; }
    bool isRestored() const { return restored_; }
    int getOpenDialogCount() const { return openDialogs_; }

private:
    // --- GameDelegate and the dialogs' delegates, in their slots' order ---------------------------------
    void SaveGameData() override;
    void DoReborn() override;
    void DoGameOver() override;
    void HideBonus() override {}
    engine::Vec2 GetTopGemIconPos() override;
    engine::Vec2 GetBonusIconPos() override;
    engine::Vec2 getBagWorldPos() override;
    void onGuidePraiseClosed() override;
    void CloseCall(bool bonusOffered, bool showInterstitial) override;
    using UI_FinishLayerDelegate::FinishStartPlay;
    virtual void FinishStartPlay(bool again);
    void starGetFinishCall(const engine::Vec2& position) override;
    void LevelUpSuccess() override;
    void RewardEndShow() override;
    void FinishChallengeCloseCall(int result) override;
    void onUIBestLayerClosed() override;
    void onBestScroeCupLayerClose() override;
    void onBuyChangeCntEnd(bool bought) override;
    void onRewardChangeCntVByVideo() override;
    void getPrizeCall(int) override {}
    void prizeCloseCall(bool claimed, int amount) override;

    // --- Building -------------------------------------------------------------------------------------
    void initPropBtns();
    void initTopStageLevel();
    void initTopStageTimer();
    void initTopScoreTarget();
    void initCollectTargetBar();
    void initTopLeftStageProgress();
    void initTestButtons(float bottomTop);
    void dealOrRestore(float topMinY);

    // --- Observers ------------------------------------------------------------------------------------
    void installObservers();
    void onDialogPopEvent(void*) { ++openDialogs_; }
    void onDialogCloseEvent(void*) { --openDialogs_; }
    void onChangeBgEvent(void*);
    void allTaskDisplayFinish(void*);
    void onRefreshLanguageEvent(void*) { refreshLanguage(); }
    void onInitMapNotice(void*);
    void onNoticeGameShakeAdd(void* object);
    void onNoticeSkipGameGuide(void*);
    void onNoticeGameTipsShake(void* object);
    void onShowBonusEvent();
    void onGiftCDBoxEndEvent() { showGameStartAnim(); }

    // --- Small pieces -----------------------------------------------------------------------------------
    void createGuideSkipTips(engine::Ref* sender);
    void onBtnAddNumberClick(engine::Ref* sender, engine::ControlEvent event);
    void onBtnTipsClick(engine::Ref* sender, engine::ControlEvent event);
    void onFastPassBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onBtnNextLevel(engine::Ref* sender, engine::ControlEvent event);
    void onBtnAllSetOne(engine::Ref* sender, engine::ControlEvent event);
    // The best-score and combo labels: the glow, the picture and its text, with their timings.
    // The layer on the scene, closed with its animation after a while, then `then`; at once without one.
    void closeAfterAWhile(engine::Node* layer, int z, std::function<void()> then);
    // A daily challenge's way back: the calendar when it should pop up, else the hall.
    void challegeFinishDone();
    // Three hints more, shown and saved.
    void addHintPack();
    // The interstitial of a game's end, by whichever network has one.
    void playFinishInterstitial();
    // The prop that ends the prize draw flies its hints to the hint button.
    void flyPrizeHints(int amount);
    // The picture holds while it shrinks to 0.8, closes, and the experience flies.
    void holdThenRewardExp(engine::Node* container, float hold, std::function<void()> beforeClose);
    // The new-best layer for that score, with this scene as its delegate; false when it cannot be made.
    bool addBestLayer(int score);
    void showMoveLabel(const engine::Vec2& at, const std::string& picture, const std::string& text, bool fast,
                       bool withSound);
    // Every live cell of the board comes in, after the delay.
    void showCellsIn(float delay);
    void lockInput();
    void unlockInput();

    // The scene's parts (children, owned by the scene graph).
    ZTUI::ZTPopLayer* touchGuard_ = nullptr;
    ZTBgLayer* background_ = nullptr;
    GameUILayer* bars_ = nullptr;
    GameMapLayer* board_ = nullptr;
    GameAnimLayer* effects_ = nullptr;
    engine::Menu* skipMenu_ = nullptr;
    ScoreProgressBar* progressBar_ = nullptr;
    engine::Sprite* scoreTargetFrame_ = nullptr;
    engine::Node* scoreTargetClip_ = nullptr;
    engine::Node* scoreTargetPanel_ = nullptr;
    engine::Label* scoreTargetTitle_ = nullptr;
    engine::SkeletonNode* scoreTargetEffect_ = nullptr;
    engine::ControlButton* addButton_ = nullptr;
    engine::Sprite* addBadge_ = nullptr;
    engine::Label* addCount_ = nullptr;
    engine::ControlButton* tipsButton_ = nullptr;
    engine::Sprite* tipsBadge_ = nullptr;
    engine::Label* tipsCount_ = nullptr;
    engine::ControlButton* tipsPlus_ = nullptr;
    engine::Label* guideTitle_ = nullptr;
    engine::Sprite* addTipSign_ = nullptr;
    engine::Label* addTipText_ = nullptr;
    engine::Node* timerPanel_ = nullptr;
    engine::Label* timerTitle_ = nullptr;
    engine::Label* timerText_ = nullptr;
    engine::Label* stageProgress_ = nullptr;
    engine::Sprite* collectBar_ = nullptr;
    engine::Node* collectIcon_ = nullptr;
    engine::Label* collectCount_ = nullptr;
    GameTestInfoLayer* testInfo_ = nullptr;
    engine::ControlButton* fastPassButton_ = nullptr;
    engine::ControlButton* nextLevelButton_ = nullptr;

    engine::Size window_;
    int openDialogs_ = 0;
    bool interstitialAfterChest_ = false;
    bool guideSkipped_ = false;
    bool restored_ = false;
    bool addTipShowing_ = false;
    float secondAccumulator_ = 0.0f;
    float addTipCountdown_ = -1.0f;
    bool activityMode_ = false;
    bool tutorial_ = false;
    bool challenge_ = false;
};
