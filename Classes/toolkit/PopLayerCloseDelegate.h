#pragma once

namespace engine {
class Node;
}

// What can close a view it is asked to close.
class PopLayerCloseDelegate {
public:
    virtual void closeView(engine::Node* node) = 0;

protected:
    ~PopLayerCloseDelegate() = default;
};
