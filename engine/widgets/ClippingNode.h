#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// A node whose children would be clipped by a stencil node. Headless: the stencil, the alpha
// threshold and the inverted flag are stored; nothing is clipped, neither drawing nor touches.
class ClippingNode : public Node {
public:
    ClippingNode() = default;
    ~ClippingNode() override;
    static ClippingNode* create(Node* stencil = nullptr);
    using Node::init;
    virtual bool init(Node* stencil);
    const char* kindName() const override { return "ClippingNode"; }

    // The stencil is the node's own part, not a child.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1.0f;
    bool inverted_ = false;
};

}  // namespace engine
