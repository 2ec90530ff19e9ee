#pragma once

#include "toolkit/PageSnapTableView.h"

// The postcard dialog's page view: the end of a drag tells the dialog, which snaps to a postcard.
class PostcardTableView : public PageSnapTableView {
public:
    PostcardTableView() = default;
    // Null when init fails.
    static PostcardTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    const char* kindName() const override { return "PostcardTableView"; }

    // The dialog; not retained; null until set.
    virtual PageSnapper* getGuideDialog() const { return snapper_; }
    virtual void setGuideDialog(PageSnapper* dialog) { snapper_ = dialog; }
};
