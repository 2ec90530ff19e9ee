#pragma once

#include "engine/widgets/TableView.h"

// What a paged view tells its dialog at the end of a drag: snap to a whole page.
class PageSnapper {
public:
    virtual void checkTableViewPos() = 0;

protected:
    ~PageSnapper() = default;
};

// A paged table view whose dialog moves the page itself: a drag's end starts no inertial scroll and
// touches no cell, then the dialog, when one is set, snaps to a whole page.
class PageSnapTableView : public engine::TableView {
public:
    const char* kindName() const override { return "PageSnapTableView"; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    // The dialog to tell; not retained; null until set.
    PageSnapper* snapper_ = nullptr;
};
