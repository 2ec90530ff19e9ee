#pragma once

#include <vector>

#include "engine/widgets/Menu.h"

namespace engine {
class MenuItem;
}  // namespace engine

// The framework's menu: an engine menu whose leaving the scene runs only the plain node's step.
class ZTMenu : public engine::Menu {
public:
    ZTMenu() = default;

    static ZTMenu* createWithArray(const std::vector<engine::MenuItem*>& items);
    const char* kindName() const override { return "ZTMenu"; }
    void onExit() override;
};
