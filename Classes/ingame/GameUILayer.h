#pragma once

#include <functional>

#include "engine/base/WeakPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

class GameMapLayer;
class OVImageLabelSpriteFormated;

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The in-game bars of the game scene, on it at z-order 20: the game top bar with its back button, the
// current score and the coins; the bottom bar with its button slots; the bag under the top bar; the
// bonus-wheel button; and the settle top bar that replaces the game top bar at the end of a game, with
// the level and the experience bar that the game's experience fills. The game scene lays the board
// out between the two bars and aims its flights at the positions asked here. So far without the best
// score, the pause button, the free-coin button and the count-down gift box, which come with the
// in-game HUD.
class GameUILayer : public engine::Layer {
public:
    GameUILayer() = default;
    static GameUILayer* create();
    bool init() override;
    const char* kindName() const override { return "GameUILayer"; }

    void onEnter() override;

    // The board the scene built; the bars keep a pointer to it.
    void setGameMapLayer(GameMapLayer* board) { board_ = board; }

    // The rectangles of the top bar and the bottom bar in the scene's coordinates.
    engine::Rect getTopUIRect() const;
    engine::Rect getBottomRect() const;
    // World positions: the bottom bar's left button slot, the coin icon of the top bar, the bag, and
    // the free-coin video button of the bottom bar.
    engine::Vec2 getBottomLeftWorldPos() const;
    engine::Vec2 getCoinIconWorldPos() const;
    engine::Vec2 getBagWorldPos() const;
    engine::Vec2 getBonusBtnWorldPos() const;

    // Shows the running game's score, counting up over the seconds below 10000, else at once; the
    // label is shrunk to 140 wide and never shown above scale 0.7.
    void updateScore(float seconds);
    // Shows the player's coins.
    void updateCoins();
    // The count-down gift box does not show first.
    bool getIsGiftCDBox() const { return false; }
    // The bars' texts after a language change: the score and coins are digits and stay.
    void refreshLanguage() {}

    // The bars' two looks: 0 while a game is played, 1 (settle) at its end, when the game top bar and
    // the bottom bar leave and the settle top bar comes in, in 0.3 s; `done` (may be empty) 0.4 s later.
    enum GameUIStyle { kPlayStyle = 0, kSettleStyle = 1 };
    void switchUIStyle(int style, std::function<void()> done);
    // The settle bar's level text and experience bar; a level below 1 reads the stored one, one above
    // 800 changes nothing.
    void updateLevelAndExp(int level, float);
    // Experience icons fly from the window's centre to the level, then (1.5 s after the call) the bar
    // fills through the levels the stored experience covers and `levels` hears how many (0 for none).
    // The stored level and experience stay as they are.
    void rewardExp(int exp, std::function<void()> arrived, std::function<void(int)> levels);
    // The bonus-wheel button scales in (or out) in 0.3 s; nothing when it already is (or is not) shown.
    void showBonus();
    void hideBonus();
    bool isShowingBonus() const { return showingBonus_; }
    // The free-coins dialog of the bars (source 8) on the running scene.
    void showAddGem();

    // Buttons.
    void onBackBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onBonusBtnClick(engine::Ref* sender, engine::ControlEvent event);
    engine::ControlButton* getBackButton() const { return backButton_; }

private:
    void buildTopBar();
    void buildBottomBar();
    void buildSettleBar();
    void onExpFlyEnd();

    engine::WeakPtr<GameMapLayer> board_;
    engine::Node* topNode_ = nullptr;
    engine::Node* bottomNode_ = nullptr;
    engine::Sprite* freeVideoContainer_ = nullptr;
    engine::Node* freeVideoHolder_ = nullptr;
    engine::Sprite* bag_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
    engine::Label* coinCount_ = nullptr;
    OVImageLabelSpriteFormated* scoreLabel_ = nullptr;
    engine::ControlButton* backButton_ = nullptr;
    engine::ControlButton* bonusButton_ = nullptr;
    engine::Node* settleNode_ = nullptr;
    engine::Label* settleLevel_ = nullptr;
    engine::ProgressTimer* expBar_ = nullptr;
    int style_ = kPlayStyle;
    bool showingBonus_ = false;
    std::function<void(int)> levelUpCallback_;
};
