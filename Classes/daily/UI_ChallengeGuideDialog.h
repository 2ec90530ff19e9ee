#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/GuidePages.h"
#include "toolkit/PageSnapTableView.h"

// How the daily challenge is played, on two pages of a picture and a paragraph each: a swipe or the
// continue button turns the page, the button on the last page or the close button closes it. Building
// it records that the guide was shown, so the calendar opens it by itself only once.
class UI_ChallengeGuideDialog : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                private PageSnapper {
public:
    static constexpr int kPages = 2;

    UI_ChallengeGuideDialog() = default;
    // Null when init fails.
    static UI_ChallengeGuideDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_ChallengeGuideDialog"; }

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
    // No flow calls these.
    void scrollToRow(int page);
    void removeSp(engine::Ref* sender);

    int getPage() const { return pages_.page(); }
    int getTextSize() const { return textSize_; }

private:
    void showPage(int page);

    int textSize_ = 40;
    DialogShell shell_;
    GuidePages pages_;
};
