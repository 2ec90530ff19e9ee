#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// Holds menu items and turns touches into item callbacks. Window-sized and placed at the window
// centre, so an item at (0, 0) is centred on screen. A touch that begins on an enabled, visible item
// (all ancestors visible) is claimed and swallowed; the item under the finger is selected while it
// moves; lifting the finger on the selected item runs its callback once; a cancel runs nothing.
class Menu : public Layer {
public:
    Menu() = default;
    ~Menu() override;
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    virtual bool init(const std::vector<MenuItem*>& items);
    const char* kindName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Lines the items up on y = 0, centred on the origin, with the padding between them.
    void alignItemsHorizontally(float padding);
    MenuItem* getSelectedItem() const { return selected_.get(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void cleanup() override;

protected:
    // The enabled, visible item whose box holds the point, topmost first.
    MenuItem* itemAt(const Vec2& worldPoint) const;

private:
    void setSelected(MenuItem* item);

    bool enabled_ = true;
    RefPtr<MenuItem> selected_;  // while a touch tracks it
};

}  // namespace engine
