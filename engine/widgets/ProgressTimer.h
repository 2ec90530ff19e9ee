#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// A fill drawn from a sprite (its own part): a bar that grows from its midpoint along the change
// rate, or a radial sweep, optionally reversed. The percentage is kept within 0 to 100. The node is as
// large as its sprite.
class ProgressTimer : public Node {
public:
    enum class Type { Bar, Radial };

    ProgressTimer();
    // Nothing without a sprite.
    ~ProgressTimer() override;
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    virtual bool init(Sprite* sprite);
    const char* kindName() const override { return "ProgressTimer"; }

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(const Vec2& midpoint) { midpoint_ = midpoint; }
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    bool reverse_ = false;
    float percentage_ = 0.0f;
};

}  // namespace engine
