#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen: window-sized, its position placing its bottom-left corner.
class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    bool initWithSize(const Size& size);
    const char* kindName() const override { return "Scene"; }
};

}  // namespace engine
