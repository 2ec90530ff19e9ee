#pragma once

#include <string>
#include <vector>

#include "activity/MatchPlayerData.h"
#include "app/ActivityEndRules.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/PageSnapTableView.h"

class ActivityEndTableView;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// How the timed activity that has just ended went: for a ranking match the medals of the player's
// places by total and by best score on two pages, for a postcard collection one page per completed
// postcard, or the hourglass. Opening it closes the activity (a match's rewards are written, the next
// activity is chosen) before its first frame; the dialog itself grants nothing. Closing it tells the
// hall ("EVENT_ACTIVITY_TIPSCAHNGE", then "EVENT_ACTIVITY_DIALOG_CLOSE").
class UI_ActivityEndDialog : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate,
                             public PageSnapper {
public:
    static constexpr float kPageWidth = 596.0f;
    static constexpr float kPageHeight = 597.0f;
    static constexpr int kMostPages = 3;

    UI_ActivityEndDialog() = default;
    // Null when init fails. form: non-zero for a ranking match, 0 for a postcard collection.
    static UI_ActivityEndDialog* create(int form);
    using engine::Layer::init;
    virtual bool init(int form);
    const char* kindName() const override { return "UI_ActivityEndDialog"; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    // Snaps the pages to a whole page after a drag.
    void checkTableViewPos() override;
    void refreshUI();
    void createTableView();
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&);
    // No flow calls it: shows a page without changing the page index or its marker.
    void scrollToRow(int page);

    int getForm() const { return form_; }
    bool isMatch() const { return form_ != 0; }
    int getPage() const { return page_; }
    int getPages() const { return pages_; }
    // The medal of page 0 (by total score) and 1 (by best): 1 to 4, 0 for none.
    int getPlace(int page) const;

private:
    int form_ = 0;
    int artFolder_ = 0;
    activityend::Form shown_;
    int completed_ = 0;
    int pages_ = 1;
    int page_ = 0;
    int places_[2] = {0, 0};
    std::vector<MatchPlayerData> byTotal_;
    std::vector<MatchPlayerData> byBest_;
    float pageOffset_ = 0.0f;
    engine::Size visibleSize_;
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Sprite* pageHolder_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    ActivityEndTableView* pageView_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Sprite* markers_[kMostPages] = {};
    engine::Label* timeOver_ = nullptr;
    engine::ControlButton* doneButton_ = nullptr;
    engine::Label* doneLabel_ = nullptr;
};
