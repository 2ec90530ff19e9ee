#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

using MenuCallback = std::function<void(Ref* sender)>;

// An entry of a menu: enabled flag, selected state and a callback that receives the item. Its own
// size unless a subclass gives it the size of its pictures or label.
class MenuItem : public Node {
public:
    MenuItem();
    static MenuItem* create(MenuCallback callback = nullptr);
    // A plain item of a given size.
    static MenuItem* create(const Size& size, MenuCallback callback = nullptr);
    bool init() override;
    virtual bool init(MenuCallback callback);
    const char* kindName() const override { return "MenuItem"; }

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // Runs the callback once, when enabled.
    virtual void activate();
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // How often the callback ran.
    size_t getActivationCount() const { return activations_; }

private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
    size_t activations_ = 0;
};

}  // namespace engine
