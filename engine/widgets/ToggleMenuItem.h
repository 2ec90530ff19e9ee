#pragma once

#include <vector>

#include "engine/base/RefVector.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

// A menu item that shows one of several items (its own parts) and steps to the next one each time it
// is activated, before the callback runs.
class ToggleMenuItem : public MenuItem {
public:
    // Nothing without items.
    static ToggleMenuItem* create(const std::vector<MenuItem*>& items, MenuCallback callback = nullptr);
    using MenuItem::init;
    virtual bool init(const std::vector<MenuItem*>& items, MenuCallback callback);
    const char* kindName() const override { return "ToggleMenuItem"; }

    void activate() override;
    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

    size_t getSelectedIndex() const { return index_; }
    void setSelectedIndex(size_t index);
    MenuItem* getSelectedItem() const { return items_.at(index_); }
    const RefVector<MenuItem>& getItems() const { return items_; }

private:
    RefVector<MenuItem> items_;
    size_t index_ = 0;
};

}  // namespace engine
