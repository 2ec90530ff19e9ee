/*
 * Builds the page view and hands it its data source; the caller sets the guide dialog afterwards,
 * before drags can snap.
 */
#include "daily/ChallengeGuideTableView.h"

#include "engine/base/Create.h"

ChallengeGuideTableView* ChallengeGuideTableView::create(engine::TableViewDataSource* dataSource,
                                                         const engine::Size& size) {
    ChallengeGuideTableView* view = engine::createObject<ChallengeGuideTableView>(dataSource, size, nullptr);
    if (view) {
        view->setDataSource(dataSource);
    }
    return view;
}
