#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
class Ref;
class Sprite;
}  // namespace engine

// The cross-promotion brand's badge: nine letters on an arc (or a line, for radius 0) that ripple in
// turn, a tenth of a second apart, and, when made by create(), the button that opens the brand's page.
class ZT9923wSprite : public engine::Node {
public:
    static constexpr int kLetters = 9;

    ZT9923wSprite() = default;
    ~ZT9923wSprite() override = default;

    // Radius 72, offset alpha 0, start delay 1.4 s, the letters and the button; the badge grows in
    // after a second.
    static ZT9923wSprite* create();
    // The letters with these values, without the button.
    static ZT9923wSprite* create(float offsetAlpha, float radius, float startDelay);
    // Returns true and does nothing: the creates build the badge.
    bool init() override;
    const char* kindName() const override { return "ZT9923wSprite"; }
    // The button's size (none without it).
    const engine::Size& getContentSize() const override;

    virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    virtual float getOffsetAlpha() const { return offsetAlpha_; }
    virtual void setOffsetAlpha(float alpha) { offsetAlpha_ = alpha; }
    virtual float getAnimStartDelay() const { return startDelay_; }
    virtual void setAnimStartDelay(float delay) { startDelay_ = delay; }

    void open9923wClick(engine::Ref* sender);
    const std::vector<engine::Sprite*>& getLetters() const { return letters_; }

private:
    void buildLetters();
    void buildButton();

    std::vector<engine::Sprite*> letters_;  // children
    float radius_ = 0.0f;
    float offsetAlpha_ = 0.0f;
    float startDelay_ = 0.0f;
    engine::MenuItem* button_ = nullptr;
};
