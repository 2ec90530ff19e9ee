#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// A row (or column) of a table view: its index while it is on screen and the identifier it is reused
// under. Cells that leave the screen wait in the table's reuse queue, exited but not cleaned up, so
// their buttons and actions work again when the cell comes back.
class TableCell : public Node {
public:
    static constexpr long kNoIndex = -1;

    TableCell() = default;
    static TableCell* create();
    static TableCell* create(const std::string& reuseIdentifier);
    bool init() override;
    const char* kindName() const override { return "TableCell"; }

    long getIndex() const { return index_; }
    void setIndex(long index) { index_ = index; }
    const std::string& getReuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
    // Called when the cell goes to the reuse queue; the base forgets the index.
    virtual void reset();

private:
    long index_ = kNoIndex;
    std::string reuseIdentifier_;
};

}  // namespace engine
