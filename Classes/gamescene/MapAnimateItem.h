#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}  // namespace engine

// One entry of the board's animation queue: a node and the actions it runs in sequence, held until
// the entry starts.
struct MapAnimateItem {
    engine::Node* target = nullptr;
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> actions;
};
