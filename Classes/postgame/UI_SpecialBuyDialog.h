#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_SpecialBuyDelegate.h"
#include "shop/OVPurchase.h"
#include "toolkit/DialogShell.h"
#include "toolkit/OVImageLabelSprite.h"

class OVImageLabelSpriteFormated;

// The one-time special offer of the bundle "kolibo.funpack": the built-in current price over the
// crossed-out old one, the bundle's contents, buy and close. Buying starts the store purchase; the
// dialog hears the result only to enable its buy button again after a failure, whatever the product,
// since the application's purchase handling grants the goods. It records when it was shown and never
// tells its delegate.
class UI_SpecialBuyDialog : public engine::Layer {
public:
    static const std::string defaltPricestr;
    static const std::string defaltOldPricestr;
    static constexpr const char* kProduct = "kolibo.funpack";

    UI_SpecialBuyDialog() = default;
    // Null when init fails.
    static UI_SpecialBuyDialog* create(const engine::Vec2& target, UI_SpecialBuyDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2& target);
    const char* kindName() const override { return "UI_SpecialBuyDialog"; }

    UI_SpecialBuyDelegate* getDelegate() const { return delegate_; }

    static OVImageLabelSpriteFormated* font_big_number(OVImageLabelSpriteFileType fileType,
                                                       OVImageLabelSpriteTextAlignment alignment, unsigned a,
                                                       unsigned b);
    static OVImageLabelSpriteFormated* font_small_number(OVImageLabelSpriteFileType fileType,
                                                         OVImageLabelSpriteTextAlignment alignment,
                                                         unsigned a, unsigned b);
    // The store's prices of the bundle's stand-ins, else the built-in texts; the dialog shows the built-in
    // texts and asks neither.
    static std::string getPrice();
    static std::string getOldPrice();

    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void productPurchaseCall(OVPurchase purchase, const char* errorText);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall(int, const std::string&) {}

private:
    engine::Size size_;
    engine::Vec2 target_;
    engine::ControlButton* buyButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    UI_SpecialBuyDelegate* delegate_ = nullptr;
    DialogShell shell_;
};
