/*
 * Creates table cells, giving them their reuse identifier after a successful init, and drops the
 * index when a cell is reset for reuse.
 */
#include "engine/widgets/TableCell.h"

#include "engine/base/Create.h"

namespace engine {

TableCell* TableCell::create() {
    return createObject<TableCell>();
}

TableCell* TableCell::create(const std::string& reuseIdentifier) {
    TableCell* cell = create();
    if (cell) {
        cell->setReuseIdentifier(reuseIdentifier);
    }
    return cell;
}

bool TableCell::init() {
    return Node::init();
}

void TableCell::reset() {
    index_ = kNoIndex;
}

}  // namespace engine
