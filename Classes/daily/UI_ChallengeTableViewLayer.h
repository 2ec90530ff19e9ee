#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ChallengeData.h"
#include "engine/base/RefVector.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The monthly trophy list: every month since the player began, newest first under a heading per year,
// each with its days won and its trophy, and below it what the current month still needs for its next
// trophy. Built once from the statistics of the moment it opens; the list itself appears on its first
// frame. The close button closes it.
class UI_ChallengeTableViewLayer : public engine::Layer,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    UI_ChallengeTableViewLayer();
    ~UI_ChallengeTableViewLayer() override;
    // Null when init fails.
    static UI_ChallengeTableViewLayer* create();
    void update(float dt) override;
    bool init() override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;
    virtual void initBg();
    virtual void LoadContentView();
    virtual void showDetailedUI(int year, int month);
    const char* kindName() const override { return "UI_ChallengeTableViewLayer"; }

    // The live list, or null.
    static UI_ChallengeTableViewLayer* instance;

    void initData();
    void toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void ExitFinishCall() {}
    // No flow calls these: the table made apart from the first frame, and the detail panel moved to
    // another month (key = year × 12 + month).
    void createTableView();
    void refreshSelect(int key);
    void refreshDetailedUI(int year, int month);

    const std::vector<ChallengeData>& getMonthList() const { return monthList_; }
    int getRowCount() const { return rowCount_; }
    bool isTableCreated() const { return tableCreated_; }

private:
    engine::TableView* makeTable();
    // The month title and description texts of the detail panel, and its trophy picture.
    struct Detail {
        std::string title;
        std::string description;
        std::string picture;
    };
    static Detail detailOf(int year, int month);

    engine::Size visibleSize_;
    std::vector<ChallengeData> monthList_;
    std::map<int, bool> rowIsTitle_;
    std::map<int, std::vector<ChallengeData>> rowEntries_;
    int rowCount_ = 0;
    int nowYear_ = 0;
    int nowMonth_ = 0;
    engine::Size tableSize_;
    bool tableCreated_ = false;
    engine::RefVector<engine::Node> selectionNodes_;
    DialogShell shell_;

    engine::NineSliceSprite* background_ = nullptr;
    engine::NineSliceSprite* titleFrame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::NineSliceSprite* contentFrame_ = nullptr;
    engine::NineSliceSprite* tableHolder_ = nullptr;
    engine::TableView* table_ = nullptr;
    engine::NineSliceSprite* detailFrame_ = nullptr;
    engine::Sprite* glow_ = nullptr;
    engine::Sprite* trophy_ = nullptr;
    engine::Label* monthTitle_ = nullptr;
    engine::Label* description_ = nullptr;
};
