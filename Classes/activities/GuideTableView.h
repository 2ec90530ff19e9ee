#pragma once

#include "toolkit/PageSnapTableView.h"

// The activity guide's page view: the end of a drag tells the guide dialog, which snaps to a page.
class GuideTableView : public PageSnapTableView {
public:
    GuideTableView() = default;
    // Null when init fails.
    static GuideTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    const char* kindName() const override { return "GuideTableView"; }

    virtual PageSnapper* getGuideDialog() const { return snapper_; }
    virtual void setGuideDialog(PageSnapper* dialog) { snapper_ = dialog; }
};
