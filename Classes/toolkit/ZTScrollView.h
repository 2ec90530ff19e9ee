#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {
class MenuItem;
class Node;
class Ref;
}  // namespace engine

class ZTMenu;
class ZTScrollViewDelegate;

// The framework's product grid, shown as a pop-up over the running scene: a top bar with a cancel
// button over rows of cells the data source gives, scrolling when they do not fit. A drag disables the
// cells until the finger lifts, so that scrolling buys nothing. The view is its own scroll delegate.
class ZTScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    // The pop layer's z-order on the running scene.
    static constexpr int kPopupZOrder = 10;

    ZTScrollView() = default;

    // Pauses the banner (unless ad removal is owned) and opens the pop-up with the delegate's grid.
    static void showPopupScrollViewWithDelegate(ZTScrollViewDelegate* delegate);
    static ZTScrollView* createWithSize(const engine::Size& size, engine::Node* container);
    using engine::ScrollView::init;
    bool init(const engine::Size& size, engine::Node* container) override;
    // The defaults and the swallowing touch listener.
    bool initScrollView();
    const char* kindName() const override { return "ZTScrollView"; }

    void setDataSource(ZTScrollViewDelegate* dataSource) { dataSource_ = dataSource; }
    ZTScrollViewDelegate* getDataSource() const { return dataSource_; }
    // Builds the grid again from the data source.
    void reloadData();
    bool isScrollEnabled() const { return scrollEnabled_; }
    const std::vector<engine::MenuItem*>& getCells() const { return cells_; }

    // Both play the cancel sound, tell the data source and close the pop-up.
    void removeScrollView(engine::Ref* sender);
    void buyAllProduct(engine::Ref* sender);
    // The banner comes back; the cells shrink and the pop layer fades out over 0.3 s, then goes.
    void removePopScrollView();
    void removeCallFunc(engine::Node* node);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void setCellsEnabled(bool enabled);
    void closePopup();

    ZTScrollViewDelegate* dataSource_ = nullptr;
    int cellCount_ = 0;
    engine::Size cellSize_;
    float lastOffsetY_ = 0.0f;
    bool scrollEnabled_ = true;
    ZTMenu* gridMenu_ = nullptr;
    std::vector<engine::MenuItem*> cells_;  // items of the grid menu
};
