/*
 * Creates the guide's page view and attaches its data source, passing null on when creation fails.
 */
#include "activities/GuideTableView.h"

#include "engine/base/Create.h"

GuideTableView* GuideTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& size) {
    GuideTableView* view = engine::createObject<GuideTableView>(dataSource, size, nullptr);
    if (view) {
        view->setDataSource(dataSource);
    }
    return view;
}
