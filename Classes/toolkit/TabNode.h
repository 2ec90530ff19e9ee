#pragma once

#include "engine/scene/Node.h"

// The base of a TabView's tab bar.
class TabNode : public engine::Node {
public:
    const char* kindName() const override { return "TabNode"; }
};
