/*
 * Hands out hidden nodes in the order they were put in, and detaches those left over when it is
 * dried or destroyed.
 */
#include "toolkit/NodePool.h"

#include <utility>

#include "engine/scene/Node.h"

NodePool::~NodePool() {
    DryPool();
}

void NodePool::PutNode(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    node->setVisible(false);
    nodes_.emplace_back(node);
}

engine::Node* NodePool::GetNode() {
    if (nodes_.empty()) {
        return nullptr;
    }
    engine::RefPtr<engine::Node> node = std::move(nodes_.front());
    nodes_.erase(nodes_.begin());
    node->setVisible(true);
    return node.autorelease();
}

void NodePool::DryPool() {
    // Moved out first, so a call back into the pool during removal cannot change the list being
    // walked.
    std::vector<engine::RefPtr<engine::Node>> nodes = std::move(nodes_);
    nodes_.clear();
    for (const engine::RefPtr<engine::Node>& node : nodes) {
        node->removeFromParent();
    }
}
