#pragma once

#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ScrollView.h"
#include "shopui/UI_ScrollViewDelegate.h"

// A vertical grid of cells that its delegate gives, rows laid out from the top, in a scroll view that
// keeps a drag from pressing the buttons inside it: once the content has moved more than 5 units under
// the finger every listed button is off, and they come back 0.3 s after the finger lifts. A grid whose
// cells and one row more fit the view does not scroll and takes no touch. Engine thread only.
class UI_ScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr float kDragGuard = 5.0f;
    static constexpr float kButtonsBackAfter = 0.3f;
    static constexpr const char* kButtonsBackKey = "setTouabledWithDelay";
    // A cell's button is its child tagged the cell's tag + 10; a cell with a child tagged 2000 lists its
    // button twice; a listed node's child tagged 202 is listed too.
    static constexpr int kButtonTagOffset = 10;
    static constexpr int kTwiceTag = 2000;
    static constexpr int kInnerButtonTag = 202;

    // Null when the scroll view cannot be made.
    static UI_ScrollView* createWithSize(const engine::Size& size, engine::Node* container);
    using engine::ScrollView::init;
    bool init(const engine::Size& size, engine::Node* container) override;
    void initScrollView();
    const char* kindName() const override { return "UI_ScrollView"; }

    // The grid on a holder layer the parent's size (the running scene's, at z 3, without a parent),
    // placed at the world position and filled once.
    static UI_ScrollView* showShopScrollViewWithDelegate(UI_ScrollViewDelegate* delegate,
                                                         const engine::Size& size,
                                                         const engine::Vec2& worldPosition, bool pop,
                                                         engine::Node* parent, bool fromTop);
    // A window-wide grid on a holder on the running scene at z 10; the holder.
    static engine::Node* showPopupScrollViewWithDelegate(UI_ScrollViewDelegate* delegate);

    using engine::ScrollView::setDelegate;
    void setDelegate(UI_ScrollViewDelegate* delegate) { gridDelegate_ = delegate; }
    UI_ScrollViewDelegate* getGridDelegate() const { return gridDelegate_; }

    // Rebuilds the grid whole from the delegate; with pop every cell is a listed button.
    void reloadData(bool pop, bool fromTop);
    void setAllButtonEnabled(bool on);
    // Every listed button back as its keep-enabled flag says.
    void setTouabledWithDelay(float);
    void ScrollToRow(int row);
    void removePopScrollView();
    void buyAllProduct();
    void removeScrollView();
    void CheckButtonEnableWithdalay(float) {}
    void removeCallFunc(engine::Node* node);

    bool isScrollEnabled() const { return scrollEnabled_; }
    int getRowCount() const { return rows_; }
    // The nodes whose enabling the grid controls, each held once per listing.
    const engine::RefVector<engine::Node>& getButtons() const { return buttons_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    void list(engine::Node* node);

    UI_ScrollViewDelegate* gridDelegate_ = nullptr;
    int cellCount_ = 0;
    int rows_ = 0;
    engine::Size cellSize_;
    float offsetAtTouchStart_ = 0.0f;
    bool scrollEnabled_ = true;
    engine::RefVector<engine::Node> buttons_;
};
