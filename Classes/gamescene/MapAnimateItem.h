#pragma once

#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// One entry of the board's animation queue: a node and the actions it runs in sequence. The queue
// holds a reference on each action until the entry starts.
struct MapAnimateItem {
    engine::Node* target = nullptr;
    std::vector<engine::FiniteTimeAction*> actions;
};
