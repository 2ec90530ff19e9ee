#include "daily/ChallengeGuideTableView.h"

#include "engine/base/Create.h"

ChallengeGuideTableView* ChallengeGuideTableView::create(engine::TableViewDataSource* dataSource,
                                                         const engine::Size& size) {
    ChallengeGuideTableView* view = engine::createObject<ChallengeGuideTableView>(dataSource, size, nullptr);
    if (view) {
        view->setDataSource(dataSource);
        view->dialog_ = nullptr;
    }
    return view;
}

void ChallengeGuideTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The dialog moves the page itself: no inertia, and no page counts as tapped.
    forgetTrackedTouches();
    touchedCell_ = nullptr;
    engine::TableView::onTouchEnded(touch, event);
    if (dialog_) {
        dialog_->checkTableViewPos();
    }
}
