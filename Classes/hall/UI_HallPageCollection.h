#pragma once

#include <map>
#include <vector>

#include "app/ChallengeData.h"
#include "app/CollectionData.h"
#include "engine/math/Size.h"
#include "engine/widgets/TableView.h"
#include "toolkit/PageNode.h"

namespace engine {
class ImageMenuItem;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// Page 2 of the hall: the player's collection in a scrolling table with two sub-tabs, the monthly
// trophies of the daily challenge (a month a slot, under a heading per year, newest first) and the
// rewards of finished postcard activities (two to a row). The table is built on the first frame and
// rebuilt at every sub-tab change; entering the page rebuilds the data and clears the new-trophy dot.
class UI_HallPageCollection : public PageNode,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    UI_HallPageCollection() = default;
    ~UI_HallPageCollection() override = default;

    // Null when init fails. The hall's tab view creates it with the page size.
    static UI_HallPageCollection* create(const engine::Size& size);
    const char* kindName() const override { return "UI_HallPageCollection"; }

    void update(float dt) override;
    void onPageEnter() override;
    void onPageExit() override;
    using PageNode::init;
    virtual bool init(const engine::Size& size);
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    void initChallengeData();
    void initPostcardData();
    void toChallengeMenuItem();
    void toPostcardMenuItem();
    // Rebuilds the table area; the argument is not used.
    void loadScrollView(bool);
    // Makes the table in the container there is; no flow calls it.
    void createTableView();

    int getSubTab() const { return subTab_; }

private:
    void styleTitles();

    int subTab_ = 1;
    engine::NineSliceSprite* panel_ = nullptr;
    engine::Sprite* strip_ = nullptr;
    engine::ImageMenuItem* challengeItem_ = nullptr;
    engine::ImageMenuItem* postcardItem_ = nullptr;
    engine::Label* challengeTitle_ = nullptr;
    engine::Label* postcardTitle_ = nullptr;
    engine::Sprite* postcardDot_ = nullptr;
    engine::NineSliceSprite* container_ = nullptr;
    engine::TableView* table_ = nullptr;
    bool tableBuilt_ = false;
    bool left_ = false;
    engine::Size viewSize_ = engine::Size(600.0f, 700.0f);
    int currentYear_ = 0;
    int currentMonth_ = 0;
    std::vector<ChallengeData> challenges_;
    std::map<int, std::vector<ChallengeData>> challengeRows_;
    std::map<int, bool> rowIsTitle_;
    int challengeRowCount_ = 0;
    std::vector<CollectionData> postcards_;
    std::map<int, std::vector<CollectionData>> postcardRows_;
    int postcardRowCount_ = 0;
    bool hasPostcards_ = false;
};
