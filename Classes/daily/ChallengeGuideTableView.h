#pragma once

#include "toolkit/PageSnapTableView.h"

// The challenge guide's page view: the end of a drag tells the guide dialog, which snaps to a page.
class ChallengeGuideTableView : public PageSnapTableView {
public:
    ChallengeGuideTableView() = default;
    // Null when init fails.
    static ChallengeGuideTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    const char* kindName() const override { return "ChallengeGuideTableView"; }

    // The guide dialog; not retained; null until set.
    virtual PageSnapper* getGuideDialog() const { return snapper_; }
    virtual void setGuideDialog(PageSnapper* dialog) { snapper_ = dialog; }
};
