/*
 * Builds the end dialog's page view and, when a touch ends, lets the base view finish before the
 * dialog picks the page to rest on.
 */
#include "activities/ActivityEndTableView.h"

#include "engine/base/Create.h"

ActivityEndTableView* ActivityEndTableView::create(engine::TableViewDataSource* dataSource,
                                                   const engine::Size& size) {
    ActivityEndTableView* view = engine::createObject<ActivityEndTableView>(dataSource, size, nullptr);
    if (view) {
        view->setDataSource(dataSource);
        view->dialog_ = nullptr;
    }
    return view;
}

void ActivityEndTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The dialog moves the page itself: the last move starts no inertia.
    scrollDistance_ = engine::Vec2();
    // The base class runs first, so the dialog reads the offset the drag left.
    engine::TableView::onTouchEnded(touch, event);
    if (dialog_) {
        dialog_->checkTableViewPos();
    }
}
