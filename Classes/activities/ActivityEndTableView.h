#pragma once

#include "engine/widgets/TableView.h"
#include "toolkit/PageSnapTableView.h"

// The end dialog's page view: letting go of a drag starts no inertial scroll; the dialog then snaps to
// a whole page.
class ActivityEndTableView : public engine::TableView {
public:
    ActivityEndTableView() = default;
    // Null when init fails.
    static ActivityEndTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    const char* kindName() const override { return "ActivityEndTableView"; }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The dialog told at the end of a drag; not retained; null until set.
    virtual PageSnapper* getGuideDialog() const { return dialog_; }
    virtual void setGuideDialog(PageSnapper* dialog) { dialog_ = dialog; }

private:
    PageSnapper* dialog_ = nullptr;
};
