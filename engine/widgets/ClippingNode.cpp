#include "engine/widgets/ClippingNode.h"

#include "engine/base/Create.h"

namespace engine {

ClippingNode::~ClippingNode() {
    if (stencil_) {
        stencil_->release();
    }
}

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
    if (stencil == stencil_) {
        return;
    }
    if (stencil) {
        stencil->retain();
    }
    if (stencil_) {
        stencil_->release();
    }
    stencil_ = stencil;
}

}  // namespace engine
