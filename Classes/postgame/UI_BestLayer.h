#pragma once

#include "postgame/UI_BestLayerDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Node;
class SkeletonNode;
}  // namespace engine

// The new all-time best at the end of a game: the trophy, fireworks, the title and the score, and a
// gift of 20 coins. Taps are taken but ignored for the first second; the first tap after it grants
// the coins, flies them to the game's coin counter, closes the layer and tells the delegate.
class UI_BestLayer : public VoDialog {
public:
    static constexpr int kCoinGift = 20;

    UI_BestLayer() = default;
    // Null when init fails.
    static UI_BestLayer* create(int score);
    using VoDialog::init;
    virtual bool init(int score);
    const char* kindName() const override { return "UI_BestLayer"; }

    virtual UI_BestLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(UI_BestLayerDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void WillClose();

private:
    bool canClose_ = false;
    DialogShell shell_;
    engine::SkeletonNode* trophy_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
    UI_BestLayerDelegate* delegate_ = nullptr;
};
