#pragma once

#include <string>

#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "shop/OVPurchase.h"
#include "shopui/UI_ScrollViewDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class NineSliceSprite;
}
class UI_ScrollView;

// The earlier coin shop: five coin packs in a grid (UI_ScrollView), each with a fixed price text and a
// buy button. The coins a purchase credits come from the application's purchase handler (twice the
// amounts shown here); the shop itself changes nothing on a purchase. Its grid is built on its first
// frame. Closing it opens the free-coins dialog, whose coins fly to the shop's position. Nothing of the
// game opens it.
class UI_IAPShopDialog : public engine::Layer, public UI_ScrollViewDelegate {
public:
    static constexpr int kFreeCoinsZ = 198;
    static constexpr int kFreeCoinsSource = 8;
    static constexpr int kRows = 5;
    // A row's tag is its index + 1, its buy button's the index + 11.
    static constexpr int kButtonTagBase = 11;
    static constexpr const char* kPurchaseListener = "purchase";

    // Null when init fails.
    static UI_IAPShopDialog* create(const engine::Vec2& position);
    using engine::Layer::init;
    virtual bool init(const engine::Vec2& position);
    const char* kindName() const override { return "UI_IAPShopDialog"; }

    // The first frame builds the grid and pops the shop in.
    void update(float dt) override;
    void LoadScrollView();
    void initScrollInfo() { cellCount_ = kRows; }
    // The fixed price text of row 0..4; "" outside.
    static std::string getPriceString(int index);

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    int numberOfCellInScrollView(UI_ScrollView* view) override;
    int numberOfCellInARow(UI_ScrollView* view) override;
    engine::Size sizeOfCellInScrollView(UI_ScrollView* view) override;
    engine::Node* itemInScrollViewAtIndex(UI_ScrollView* view, int index) override;
    float spaceWithEdge(UI_ScrollView* view) override;

    void selectStageItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event);
    void productPurchaseCall(OVPurchase purchase, const char* error);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void ExitFinishCall(int, const std::string&);

    UI_ScrollView* getScrollView() const { return grid_; }
    int getSelectedIndex() const { return selected_; }

private:
    void buildGrid();

    engine::Vec2 position_;
    engine::RefVector<engine::Node> rows_;
    engine::NineSliceSprite* frame_ = nullptr;
    UI_ScrollView* grid_ = nullptr;
    int cellCount_ = kRows;
    bool built_ = false;
    int selected_ = 0;
    DialogShell shell_;
};
