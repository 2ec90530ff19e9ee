#pragma once

#include <functional>

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "shop/OVPurchase.h"

namespace engine {
class Label;
class NineSliceSprite;
class Node;
class Sprite;
}  // namespace engine

// The middle of the pause layer and of the exit layer, one of three things: a large ad (a big banner or
// a native ad) when one is ready and allowed, else the panel of the timed special offer
// ("kolibo.funpack") while it runs, else the title picture already there. It remembers which large ad
// it asked for, so that the layer hides that one as it closes and, when it asked for none, gives back
// the ads it paused; and it keeps the layer's purchase listener, which hears every purchase result of
// the app while it is subscribed, on the layer until the layer exits. Engine thread only.
class PauseMiddle {
public:
    using PurchaseListener = std::function<void(OVPurchase, const char*)>;

    // Design height of the title picture on a 1334-high screen.
    static constexpr float kTitleY = 788.0f;
    static constexpr float kDesignHeight = 1334.0f;
    static constexpr const char* kOfferProduct = "kolibo.funpack";

    struct Choice {
        // The token ids of the big banner (its ad and its missed opportunity).
        int bigBannerToken;
        // Seconds from the choice to the large ad.
        float adDelay;
        // Level part of the tokens.
        int tokenLevel;
    };

    // Chooses the middle of the layer and builds it: the title picture is hidden behind a large ad or
    // the offer. `showLater` runs the large ad after the delay (the layer's showADWithDelay); `onBuy` is
    // the offer's buy button.
    void choose(engine::Node* layer, engine::Node* title, const Choice& choice,
                std::function<void()> showLater, const engine::ControlHandler& onBuy);
    // The large ad in an invisible placeholder under the title's place. Nothing once the layer closes.
    void showAd(engine::Node* layer, bool closing);
    // The layer closes: the large ad it asked for goes.
    void hideAskedAd() const;
    // The layer goes: hides the large ad it asked for, or gives back those it paused.
    void leave() const;

    bool isBigBannerShown() const { return bigBannerShown_; }
    bool isNativeShown() const { return nativeShown_; }
    bool hasOffer() const { return panel_ != nullptr; }

    // The layer's purchase listener: subscribed, dropped (when subscribed), and whether it is.
    void listen(engine::Node* layer, PurchaseListener listener);
    void stopListening();
    bool isListening() const;
    // The buy button: off until a failure, the click, the listener again when it was dropped, and the
    // store's purchase of the offer.
    void buy(engine::Ref* sender);
    // A purchase result: it stops listening; a failure lets the player buy again. True for the offer
    // bought, marked as such: the layer then closes (the pack's coins come from the app's own listener).
    bool takePurchase(const OVPurchase& purchase, const char* error);

    // The offer's count-down, a second at a time; nothing happens at 0.
    void countDown(float dt);
    // The time label from the remaining seconds.
    void refreshTimeLabel();
    engine::ControlButton* buyButton() const { return buyButton_; }

private:
    void buildOffer(engine::Node* layer, const engine::ControlHandler& onBuy);

    engine::Size screen_;
    Choice choice_{};
    void hear();

    engine::Node* layer_ = nullptr;
    PurchaseListener listener_;
    bool bigBannerShown_ = false;
    bool nativeShown_ = false;
    float accumulator_ = 0.0f;
    int remaining_ = 3600;

    engine::NineSliceSprite* panel_ = nullptr;
    engine::Sprite* header_ = nullptr;
    engine::Label* headerText_ = nullptr;
    engine::NineSliceSprite* innerFrame_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::ControlButton* buyButton_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
};
