/*
 * Builds a layer of one flat colour: each create() ends in make(), which runs initWithColor() and
 * hands back an autoreleased layer, or null on failure.
 */
#include "engine/scene/ColorLayer.h"

#include <new>

#include "engine/scene/Director.h"

namespace engine {
namespace {
ColorLayer* make(const Color4B& color, float width, float height, ColorLayer* layer) {
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    // Reached with null too, when the nothrow new failed; deleting null does nothing.
    delete layer;
    return nullptr;
}
}  // namespace

ColorLayer* ColorLayer::create() {
    return create(Color4B(0, 0, 0, 0));
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return make(color, width, height, new (std::nothrow) ColorLayer());
}

bool ColorLayer::init() {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // The colour is split: (255, 0, 0, 128) gives colour (255, 0, 0) and opacity 128.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
