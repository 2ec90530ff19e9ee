#pragma once

#include <string>

#include "app/CoinShopRules.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "shop/OVPurchase.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The coin shop: six coin packs, the timed bundle while its offer runs and the ad removal while ads
// are not removed, in one of four layouts (app/CoinShopRules). It grants nothing itself: a purchase
// goes to the store, the application's purchase handler credits its coins, and the shop only takes
// the layout the purchase leaves. Closing it opens the free-coins dialog, whose coins fly to the
// shop's position. Nothing of the game opens it yet.
class UI_IAPNewShopDialog : public VoDialog {
public:
    static constexpr int kFreeCoinsZ = 198;
    static constexpr int kFreeCoinsSource = 8;
    // The event listeners' names (Node::keepUntilExit).
    static constexpr const char* kPurchaseListener = "purchase";
    static constexpr const char* kRestoreListener = "restore";

    // Null when init fails.
    static UI_IAPNewShopDialog* create(const engine::Vec2& position);
    using VoDialog::init;
    virtual bool init(const engine::Vec2& position);
    const char* kindName() const override { return "UI_IAPNewShopDialog"; }

    // The layout of now; the content built (false) or re-placed after a purchase or a restore (true).
    void refreshAll(bool refresh);
    void initScrollBg(bool refresh);
    engine::Node* itemInViewAtIndex(int index);
    void initBundle(bool refresh);
    void initNoAds(bool refresh);
    // The six packs built, or re-placed at the layout's row (refreshAll does the same itself).
    void initGensList(bool refresh);

    void selectStageItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void productPurchaseCall(OVPurchase purchase, const char* error);
    static int getPurchaseToIndex(const OVPurchase& purchase);

    // The offer's count-down, one second at a time.
    void update(float dt) override;
    void refreshTimeLabel();
    static std::string setTimeToString(int seconds);
    void ExitFinishCall(int, const std::string&);

    // For a restore button that no layout builds.
    void toRestore(engine::Ref* sender, engine::ControlEvent event);
    void restoreCall(OVPurchase purchase);
    void openRestoreButton();

    int getSelectedIndex() const { return selected_; }
    int getLayoutNumber() const { return layout_.number; }

private:
    engine::ControlButton* buyButton(engine::Node* parent, const std::string& picture, int product,
                                     const engine::Vec2& at);
    void subscribePurchase();

    engine::Vec2 position_;
    coinshop::Layout layout_{};
    double timeLeft_ = 0.0;
    float tick_ = 0.0f;
    int selected_ = 0;
    // The six packs in order, then the bundle panel when built.
    engine::RefVector<engine::Node> packs_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Sprite* titleBacking_ = nullptr;
    engine::ControlButton* close_ = nullptr;
    engine::Node* bundle_ = nullptr;
    engine::Node* noAds_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::RefPtr<engine::Ref> restoreButton_;
    DialogShell shell_;
};
