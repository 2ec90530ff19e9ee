/*
 * Creates the postcard page view and sets its data source once creation has succeeded, passing
 * null on to the caller otherwise.
 */
#include "activities/PostcardTableView.h"

#include "engine/base/Create.h"

PostcardTableView* PostcardTableView::create(engine::TableViewDataSource* dataSource,
                                             const engine::Size& size) {
    PostcardTableView* view = engine::createObject<PostcardTableView>(dataSource, size, nullptr);
    if (view) {
        view->setDataSource(dataSource);
    }
    return view;
}
