#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "engine/base/WeakPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

class GameMapLayer;
class OVImageLabelSpriteFormated;
class ZTCountDownFreeVideo;

namespace engine {
class Label;
class ProgressTimer;
class SkeletonNode;
class Sprite;
}  // namespace engine

// The colour variant of a score label.
using GameScoreColor = int;

// The heads-up display of the game scene, on it at z-order 20 under the board's effect layer. Three
// bars and two floating buttons:
// - the game top bar while a game is played: back, the current score, the best score of the period
//   shown (or a challenge's or postcard activity's title), the coins with their add-coin button, and
//   a hidden level badge;
// - the settle top bar at a game's end: the level badge, the experience bar, the player's level and
//   coins, and an add-coin and a settings button that stay grey and inert;
// - the bottom bar with the pause button (its menu, free-coin video and decoration stay hidden);
// - the bag under the top bar and the bonus-wheel button, both hidden until asked for.
// The game scene lays the board out between the bars and aims its flights at the positions asked
// here. What outlives a tap (the free-coin video's ad events) is a subscription that the layer drops
// when it leaves the scene. Engine thread only.
class GameUILayer : public engine::Layer {
public:
    enum GameUIStyle { kNormalStyle = 0, kSettleStyle = 1 };
    // The highest player level.
    static constexpr int kHighestLevel = 800;

    GameUILayer() = default;
    ~GameUILayer() override;
    static GameUILayer* create();
    bool init() override;
    const char* kindName() const override { return "GameUILayer"; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The board the scene built beside the bars.
    void setGameMapLayer(GameMapLayer* board) { board_ = board; }

    // --- Layout ---------------------------------------------------------------------------------------
    // Style 1 brings the settle top bar in and sends the game top bar, the bottom bar and the bag away
    // in 0.3 s; style 0 the other way. `done` (may be empty) runs 0.4 s after the call, or at once
    // when the style already is the one asked for, which then moves nothing.
    void switchUIStyle(int style, std::function<void()> done);
    int getUIStyle() const { return uiStyle_; }
    // The rectangles of the current style's top bar and of the bottom bar, in the scene's space.
    engine::Rect getTopUIRect() const;
    engine::Rect getBottomRect() const;
    engine::Node* getTopUINode() const { return uiStyle_ == kSettleStyle ? settleTopNode_ : topNode_; }
    engine::Node* getBottomUINode() const { return bottomNode_; }
    // World positions: the current style's coin icon and level badge, the bag, the bottom bar's
    // free-coin video button, the current score (zero without one), the bottom bar's left and right
    // holders.
    engine::Vec2 getCoinIconWorldPos() const;
    engine::Vec2 getBadgeIconWorldPos() const;
    engine::Vec2 getBagWorldPos() const;
    engine::Vec2 getBonusBtnWorldPos() const;
    engine::Vec2 getScoreWorldPos() const;
    engine::Vec2 getBottomLeftWorldPos() const;
    engine::Vec2 getBottomRightWorldPos() const;

    // --- Displays -------------------------------------------------------------------------------------
    // The running game's score and the best of the period shown, each counting up over the seconds
    // below 10000 and set at once from there on, both at one scale of at most 0.7.
    void updateScore(float seconds);
    // Both bars' coin counts.
    void updateCoins();
    // The level texts, the settle badge and the experience bar. A level below 1 reads the stored level
    // and its share of the next level (the percent given is ignored); one above 800 changes nothing.
    void updateLevelAndExp(int level, float percent);
    // The period's best title, flipped in 0.4 s when the period shown changed, unless forced.
    void refreshTopScoreTitle(bool force);
    std::string getBestScoreTitleString() const;
    // Every text of the bars in the current language; the period title does not flip.
    void refreshLanguage();
    OVImageLabelSpriteFormated* createScoreLabel(GameScoreColor color);
    OVImageLabelSpriteFormated* createScoreLabel(GameScoreColor color, bool green);
    void changeHistoryBestScoreColor(GameScoreColor color, float seconds);
    void changeDailyBestScoreColor(GameScoreColor color, float seconds);

    // --- Buttons and ad hooks -------------------------------------------------------------------------
    void onBackBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onPauseBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onSettingBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onAddCoinBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onBadgeBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onBonusBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onFreeCoinBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onMenuBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onBagBtnClick(engine::Ref* sender, engine::ControlEvent event);
    // The free-coin video's results (any ad kind rewards; only a video's close of kind 16, or the
    // substitute interstitial's of kind 8, pays).
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    // The bonus-wheel button scales in (or out) in 0.3 s; nothing when it already is (is not) shown.
    void showBonus();
    void hideBonus();
    bool isShowingBonus() const { return showingBonus_; }
    // The free-coins dialog for lack of coins.
    void showAddGem();
    void refreshBackDot();
    void refreshMenuTip();
    void refreshBagTip();
    void onFaceShopClose();
    // No flow calls these: the free-coin video's reward dialog alone, and the hall's interstitial.
    void CreateVideoReward();
    void showInterAd();

    // --- Experience -----------------------------------------------------------------------------------
    // Experience icons fly from the window's centre to the current level badge; 1.5 s later `arrived`
    // runs and the bar fills through every level the stored experience covers (a second a level),
    // after which `levels` hears how many (0 for none). The stored level and experience stay.
    void rewardExp(int amount, std::function<void()> arrived, std::function<void(int)> levels);
    void onExpFlyEnd();

    // --- The count-down gift box (no flow builds it) ---------------------------------------------------
    // The box of a period running today (resumed with the smaller of the stored and the running time)
    // or of a box granted now (the pending reward tool 5: a fresh 600 s and the entrance, after which
    // the custom event "game_gift_cd_box_end" is dispatched). A period of an earlier day goes.
    void initCountDownBox();
    bool getIsGiftCDBox() const { return isGiftCDBox_; }
    bool isCountBoxReady() const { return countBoxReady_; }
    // The ready box opens: the stored period ends, the opening layer flies 100 coins.
    void onCountDownBoxClick(engine::Ref* sender, engine::ControlEvent event);

private:
    void buildTopBar();
    void buildTitles(engine::Node* background, float width, float height);
    void buildSettleBar();
    void buildBottomBar();
    void buildBag();
    void listen();
    void setScoreText(OVImageLabelSpriteFormated* label, int value, float seconds);
    void refreshTitleLabel(engine::Label* title, const std::string& text, bool bestTitle) const;
    std::string challengeTitleText() const;
    std::string activityTitleText() const;
    void setButtonsOfFreeVideo(bool enabled);
    OVImageLabelSpriteFormated* replaceScoreLabel(OVImageLabelSpriteFormated* old, float seconds);

    GameMapLayer* board_ = nullptr;

    int uiStyle_ = kNormalStyle;
    GameScoreColor historyBestColor_ = 0;
    GameScoreColor dailyBestColor_ = 0;
    bool showingBonus_ = false;
    bool videoRewarded_ = false;
    // The count-down box's state and nodes; no flow builds the box.
    engine::Node* countBoxNode_ = nullptr;
    engine::SkeletonNode* countBoxSpine_ = nullptr;
    engine::Sprite* countBoxBar_ = nullptr;
    engine::Label* countBoxLabel_ = nullptr;
    engine::ControlButton* countBoxButton_ = nullptr;
    bool countBoxActive_ = false;
    bool isGiftCDBox_ = false;
    bool countBoxSettled_ = false;
    bool countBoxReady_ = false;
    float shakeTimer_ = 0.0f;
    std::function<void(int)> levelUpCallback_;

    // Game top bar.
    engine::Node* topNode_ = nullptr;
    engine::ControlButton* badgeButton_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Label* badgeLevel_ = nullptr;
    engine::ControlButton* backButton_ = nullptr;
    engine::Sprite* backDot_ = nullptr;
    engine::Label* challengeTitle_ = nullptr;
    engine::Label* activityTitle_ = nullptr;
    engine::Label* scoreTitle_ = nullptr;
    OVImageLabelSpriteFormated* scoreLabel_ = nullptr;
    engine::Label* bestTitle_ = nullptr;
    OVImageLabelSpriteFormated* bestLabel_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
    engine::Label* coinCount_ = nullptr;
    engine::ControlButton* addCoinButton_ = nullptr;
    // Settle top bar.
    engine::Node* settleTopNode_ = nullptr;
    engine::Sprite* settleBadge_ = nullptr;
    engine::ProgressTimer* expBar_ = nullptr;
    engine::Label* playerText_ = nullptr;
    engine::Label* settleLevel_ = nullptr;
    engine::Sprite* settleCoinIcon_ = nullptr;
    engine::Label* settleCoinCount_ = nullptr;
    engine::ControlButton* settleAddCoinButton_ = nullptr;
    engine::ControlButton* settingButton_ = nullptr;
    // Bottom bar.
    engine::Node* bottomNode_ = nullptr;
    engine::Sprite* leftPauseHolder_ = nullptr;
    engine::Label* leftPauseText_ = nullptr;
    engine::Sprite* freeVideoContainer_ = nullptr;
    engine::Node* freeVideoHolder_ = nullptr;
    ZTCountDownFreeVideo* freeVideoButton_ = nullptr;
    engine::ControlButton* menuButton_ = nullptr;
    engine::Label* menuText_ = nullptr;
    engine::Sprite* menuDot_ = nullptr;
    engine::Sprite* rightPauseHolder_ = nullptr;
    engine::ControlButton* pauseButton_ = nullptr;
    // Floating buttons.
    engine::Sprite* bag_ = nullptr;
    engine::Sprite* bagDot_ = nullptr;
    engine::ControlButton* bonusButton_ = nullptr;
    engine::SkeletonNode* bonusWheel_ = nullptr;
};
