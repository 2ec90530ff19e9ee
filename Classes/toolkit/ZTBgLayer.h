#pragma once

#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// The full-window background of a screen: one picture at the window's centre, scaled uniformly so that
// it covers the window (and is cropped on the other axis). Its picture can be swapped; the scale stays.
class ZTBgLayer : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 100;

    // Nothing when the picture cannot be loaded.
    static ZTBgLayer* layerWithFile(const std::string& file);
    static ZTBgLayer* layerWithTexture(engine::Texture* texture);
    using Layer::init;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(engine::Texture* texture);
    const char* kindName() const override { return "ZTBgLayer"; }

    // The larger of window width ÷ width and window height ÷ height: the scale at which a picture of
    // that size covers the window. 1 for a size that is not positive.
    static float calculateFillScaleTimes(const engine::Size& size);

    // A new picture for the background, with its position and scale kept; a missing picture keeps the
    // old one.
    void setBackground(const std::string& file);
    void setBackground(engine::Texture* texture);
    engine::Texture* getBackgroundTexture() const;
    engine::Sprite* getBackgroundSprite() const { return background_; }

private:
    engine::Sprite* background_ = nullptr;  // child, tag 100
};
