#pragma once

#include "daily/ChallengeGuidePager.h"
#include "engine/widgets/TableView.h"

// The guide's page view: a drag's end starts no inertial scroll and touches no page; it tells the
// dialog, which snaps to a whole page.
class ChallengeGuideTableView : public engine::TableView {
public:
    ChallengeGuideTableView() = default;
    // Null when init fails.
    static ChallengeGuideTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& size);
    const char* kindName() const override { return "ChallengeGuideTableView"; }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The guide dialog; not retained; null until set.
    virtual ChallengeGuidePager* getGuideDialog() const { return dialog_; }
    virtual void setGuideDialog(ChallengeGuidePager* dialog) { dialog_ = dialog; }

private:
    ChallengeGuidePager* dialog_ = nullptr;
};
