#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine
class OVImageLabelSpriteFormated;

// The more-games screen: the maker's other apps two a row under a top bar with a back button, the
// title and the player's coins with a plus button. `instance` is the live one (set by the constructor,
// cleared by the destructor); coin flights land on its coin icon while it exists. Opened from the
// hall's coin bubble, it pays the bubble's 20 coins once its list has appeared.
class UI_GameCenterScene : public engine::Layer,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    static UI_GameCenterScene* instance;
    static constexpr float kCellHeight = 404.0f;
    static constexpr int kBubbleCoins = 20;

    UI_GameCenterScene();
    ~UI_GameCenterScene() override;

    // Null when init fails. fromCoinBubble: opened from the hall's coin bubble.
    static UI_GameCenterScene* create(bool fromCoinBubble);
    // A new scene holding the background, the screen and its top bar, for pushing over the running one.
    static engine::Scene* scene(bool fromCoinBubble);
    void onEnterTransitionDidFinish() override;
    void update(float) override {}
    bool init() override;
    const char* kindName() const override { return "UI_GameCenterScene"; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    // The top bar with its coin box.
    virtual void initTopUI();

    bool isFromCoinBubble() const { return fromCoinBubble_; }
    // The coin icon of the top bar; null when its picture could not be loaded.
    engine::Sprite* getTopCoinIcon() const { return coinIcon_; }
    // The layer of the top bar: on the screen until scene() puts it over the screen.
    engine::Layer* getTopLayer() const { return topLayer_.get(); }
    engine::TableView* getTableView() const { return table_; }

    void DoTopUIAnim(bool moveIn);
    void createTableView();
    // The list has appeared: the bubble's bonus, when the screen was opened from it.
    void moveInFinish();
    void toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toAddGemsMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void RefreshTopGem();
    void RefreshTopGemWithDelay(float);
    void ScrollToRow(int row);
    float DoMoveOutAnim();

private:
    bool fromCoinBubble_ = false;
    int appCount_ = 0;
    int rows_ = 0;
    engine::Size window_;
    engine::Size cellSize_;
    engine::Size tableSize_;
    engine::RefPtr<engine::Layer> topLayer_;
    std::vector<engine::RefPtr<engine::Node>> topNodes_;
    engine::ControlButton* backButton_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;  // in the coin box of the top bar
    OVImageLabelSpriteFormated* coinCount_ = nullptr;
    engine::TableView* table_ = nullptr;
    bool leaving_ = false;
};
