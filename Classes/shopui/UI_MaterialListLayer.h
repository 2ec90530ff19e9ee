#pragma once

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class NineSliceSprite;
}

// The fifteen tiles of one skin (a material), three to a row, each drawn in the skin or covered by a
// lock as the stored unlock flags say. The table is made on the first frame. Nothing of the game
// opens it yet.
class UI_MaterialListLayer : public VoDialog,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr int kTiles = 15;
    static constexpr int kTilesPerRow = 3;

    // Null when init fails.
    static UI_MaterialListLayer* create(int material);
    using VoDialog::init;
    virtual bool init(int material);
    const char* kindName() const override { return "UI_MaterialListLayer"; }

    void update(float dt) override;
    void initScrollBg();
    void LoadContentView();
    void createTableView();
    void initScrollInfo();

    void toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void ExitCall() {}

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    int getMaterial() const { return material_; }
    engine::TableView* getTableView() const { return table_; }

private:
    int material_ = 0;
    int tileCount_ = kTiles;
    int tilesPerRow_ = kTilesPerRow;
    engine::Size cellSize_{300.0f, 220.0f};
    engine::Size tableSize_{660.0f, 820.0f};
    engine::Size window_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* inner_ = nullptr;
    engine::NineSliceSprite* tableHost_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::ControlButton* close_ = nullptr;
    bool built_ = false;
    DialogShell shell_;
};
