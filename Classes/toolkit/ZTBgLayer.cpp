/*
 * Both factories end in initWithTexture, which makes one sprite, centres it in the window and
 * scales it to cover; the file variants first load the texture through the shared cache. The
 * sprite is kept as a child and as a raw pointer, which the setters and getters test before use.
 */
#include "toolkit/ZTBgLayer.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/Sprite.h"

namespace {

// Runs the given init member on the new layer. Callers spell out Source because deduction would
// give std::string from the argument but const std::string& from the member pointer, and the two
// would conflict.
template <class Source>
ZTBgLayer* makeLayer(Source source, bool (ZTBgLayer::*init)(Source)) {
    return engine::createObjectBuiltBy<ZTBgLayer>([&](ZTBgLayer& layer) { return (layer.*init)(source); });
}

}  // namespace

ZTBgLayer* ZTBgLayer::layerWithFile(const std::string& file) {
    return makeLayer<const std::string&>(file, &ZTBgLayer::initWithFile);
}

ZTBgLayer* ZTBgLayer::layerWithTexture(engine::Texture* texture) {
    return makeLayer<engine::Texture*>(texture, &ZTBgLayer::initWithTexture);
}

bool ZTBgLayer::initWithFile(const std::string& file) {
    return initWithTexture(engine::TextureCache::getInstance()->load(file));
}

bool ZTBgLayer::initWithTexture(engine::Texture* texture) {
    // A failed load in initWithFile arrives here as a null texture, so this one test covers both
    // factories.
    if (!texture || !Layer::init()) {
        return false;
    }
    background_ = engine::Sprite::create(texture);
    if (!background_) {
        return false;
    }
    addChild(background_, 0, kBackgroundTag);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    background_->setPosition(window.width / 2.0f, window.height / 2.0f);
    background_->setScale(calculateFillScaleTimes(background_->getContentSize()));
    return true;
}

float ZTBgLayer::calculateFillScaleTimes(const engine::Size& size) {
    if (size.width <= 0.0f || size.height <= 0.0f) {
        return 1.0f;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A 480×320 picture in a 960×720 window gives max(2, 2.25) = 2.25: it is drawn 1080×720, with
    // 60 units cut off on the left and on the right.
    return std::max(window.width / size.width, window.height / size.height);
}

void ZTBgLayer::setBackground(const std::string& file) {
    engine::Texture* texture = engine::TextureCache::getInstance()->load(file);
    if (background_ && texture) {
        background_->setTexture(texture, file);
    }
}

void ZTBgLayer::setBackground(engine::Texture* texture) {
    if (background_ && texture) {
        background_->setTexture(texture);
    }
}

engine::Texture* ZTBgLayer::getBackgroundTexture() const {
    return background_ ? background_->getTexture() : nullptr;
}
