#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; its opacity is the colour's alpha.
class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    const char* kindName() const override { return "ColorLayer"; }
};

}  // namespace engine
