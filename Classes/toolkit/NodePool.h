#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}  // namespace engine

// Hidden nodes kept for reuse. A pooled node stays where it is in the scene graph, hidden; the pool
// holds one reference to each. Engine thread only.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    // Takes every pooled node from its parent.
    virtual ~NodePool();

    // Hides the node and keeps it.
    void PutNode(engine::Node* node);
    bool HasNode() const { return !nodes_.empty(); }
    // The first pooled node, shown again, or nothing. The pool's reference goes to the autorelease
    // pool, so a node without a parent lives to the end of the frame: the caller attaches it at once.
    engine::Node* GetNode();
    // Takes every pooled node from its parent and lets go of them.
    void DryPool();
    size_t size() const { return nodes_.size(); }

private:
    std::vector<engine::RefPtr<engine::Node>> nodes_;
};
