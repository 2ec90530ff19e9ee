#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/GuidePages.h"
#include "toolkit/PageSnapTableView.h"

// How a timed activity is played (type 0 the postcards, 1 the ranking match), on three pages of a
// picture and a paragraph: a swipe or the continue button turns the page, the button on the last page
// or the close button closes it. Building it records that the guide of its type was shown, so the
// activity dialogs open it by themselves only once.
class UI_GuideDialog : public engine::Layer,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       private PageSnapper {
public:
    static constexpr int kPages = 3;

    UI_GuideDialog() = default;
    // Null when init fails.
    static UI_GuideDialog* create(int type);
    using engine::Layer::init;
    virtual bool init(int type);
    const char* kindName() const override { return "UI_GuideDialog"; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    // Snaps the pages to a whole page after a drag.
    void checkTableViewPos() override;
    void refreshButton();
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void createTableView();
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&) {}
    // No flow calls these. scrollToRow moves the view to a page 0 to 2 without turning the page.
    void scrollToRow(int page);
    void removeSp(engine::Ref* sender);

    int getType() const { return type_; }
    int getPage() const { return pages_.page(); }
    int getTextSize() const { return textSize_; }

private:
    void showPage(int page);
    std::string pageText() const;

    int type_ = 0;
    int textSize_ = 40;
    DialogShell shell_;
    GuidePages pages_;
};
