/*
 * Clears the tracked touches and touched cell before the base handler can use them.
 */
#include "toolkit/PageSnapTableView.h"

void PageSnapTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    forgetTrackedTouches();
    touchedCell_ = nullptr;
    engine::TableView::onTouchEnded(touch, event);
    if (snapper_) {
        snapper_->checkTableViewPos();
    }
}
