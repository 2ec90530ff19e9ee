#pragma once

#include "engine/base/WeakPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

class GameMapLayer;
class OVImageLabelSpriteFormated;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The in-game bars of the game scene, on it at z-order 20: the game top bar with the current score
// and the coins, the bottom bar with its button slots, and the bag under the top bar. The game scene
// lays the board out between the two bars and aims its flights at the positions asked here. So far
// the top bar's score and coins and the bars' places: the buttons, the best score, the settle style,
// the level and the count-down gift box come with the in-game HUD.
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

private:
    void buildTopBar();
    void buildBottomBar();

    engine::WeakPtr<GameMapLayer> board_;
    engine::Node* topNode_ = nullptr;
    engine::Node* bottomNode_ = nullptr;
    engine::Sprite* freeVideoContainer_ = nullptr;
    engine::Node* freeVideoHolder_ = nullptr;
    engine::Sprite* bag_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;
    engine::Label* coinCount_ = nullptr;
    OVImageLabelSpriteFormated* scoreLabel_ = nullptr;
};
