#pragma once

#include <vector>

#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

// The badge gallery: a row for each of the 800 player levels, level 1 at the bottom, the badges of the
// levels reached and locks above them; it opens with the player's level at the bottom of the list.
// The list appears once the dialog has entered; the close button closes it.
class UI_badgeTableViewScene : public VoDialog,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    UI_badgeTableViewScene();
    ~UI_badgeTableViewScene() override;
    // Null when init fails.
    static UI_badgeTableViewScene* create();
    void onEnterTransitionDidFinish() override;
    void update(float) override {}
    bool init() override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;
    virtual void initTopUI();
    virtual void initPara();
    const char* kindName() const override { return "UI_badgeTableViewScene"; }

    // The live gallery, or null.
    static UI_badgeTableViewScene* instance;

    void createTableView();
    void toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // No flow calls these.
    void DoTopUIAnim(bool in);
    float DoMoveOutAnim();
    void toAddGemsMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void ScrollToRow(int row);

    engine::TableView* getTableView() const { return table_; }

private:
    float offsetOfLevel(int level) const;

    engine::Size visibleSize_;
    engine::Size rowSize_;
    engine::Size tableArea_;
    int rows_ = 0;
    int levelsPerRow_ = 1;
    float tableOffset_ = 0.0f;
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* innerFrame_ = nullptr;
    engine::NineSliceSprite* titleFrame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::TableView* table_ = nullptr;
    // Top-bar nodes; nothing fills it.
    engine::RefVector<engine::Node> topNodes_;
};
