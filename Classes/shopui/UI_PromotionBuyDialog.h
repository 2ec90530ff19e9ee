#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "shop/OVPurchase.h"
#include "shopui/UI_PromotionBuyDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class OVImageLabelSpriteFormated;

// The timed bundle offer: "kolibo.funpack" (coins and no ads) at its store price beside a struck-out
// comparison price, with the time the offer has left. `start` opens a new offer period in the player's
// data. What a purchase grants is the application's purchase handler's; the dialog records that the
// bundle was bought and closes. A plain layer, not a dialog: it plays the pop sound itself and posts
// no dialog notifications.
class UI_PromotionBuyDialog : public engine::Layer {
public:
    static constexpr const char* kBundle = "kolibo.funpack";
    static constexpr const char* kComparedProduct = "kolibo.coin2";
    static constexpr float kBackdropOpacity = 160.0f;

    UI_PromotionBuyDialog() = default;
    ~UI_PromotionBuyDialog() override = default;
    // Null when init fails. The delegate may be null.
    static UI_PromotionBuyDialog* create(const engine::Vec2& flyTarget, bool start,
                                         UI_PromotionBuyDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2& flyTarget, bool start, UI_PromotionBuyDelegate* delegate);
    const char* kindName() const override { return "UI_PromotionBuyDialog"; }
    void update(float dt) override;

    UI_PromotionBuyDelegate* getDelegate() const { return delegate_; }
    int getSecondsLeft() const { return secondsLeft_; }
    bool isBought() const { return bought_; }

    void toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void productPurchaseCall(const OVPurchase& purchase, const char* error);
    void refreshTimeLabel();
    void removeSp(engine::Node* node);
    // The end of the close animation: the delegate hears where the timer plate is and whether the offer
    // still stands.
    void ExitFinishCall(int code, const std::string& tag);

    // Number labels in the offer's own digit pictures.
    static OVImageLabelSpriteFormated* font_big_number(int fileType, int alignment, unsigned maxLength,
                                                       unsigned remainder);
    static OVImageLabelSpriteFormated* font_small_number(int fileType, int alignment, unsigned maxLength,
                                                         unsigned remainder);
    // The store's prices of the bundle and of the compared product, else the prices they are shown at
    // until the store has sent its own.
    static std::string getPrice();
    static std::string getOldPrice();

private:
    void listen();

    engine::Vec2 flyTarget_;
    UI_PromotionBuyDelegate* delegate_ = nullptr;
    engine::ControlButton* buyButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::Sprite* timerPlate_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    float accumulator_ = 0.0f;
    int secondsLeft_ = 3600;
    bool bought_ = false;
    DialogShell shell_;
};
