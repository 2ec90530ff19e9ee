/*
 * Builds a clipping node in two steps, the base node first and then the stencil, which is held by
 * reference; null means none.
 */
#include "engine/widgets/ClippingNode.h"

#include "engine/base/Create.h"

namespace engine {

ClippingNode::~ClippingNode() = default;

ClippingNode* ClippingNode::create(Node* stencil) {
    return createObject<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    stencil_ = stencil;
}

}  // namespace engine
