/*
 * Keeps drawn segments in a list that grows with each drawSegment() call until clear() empties it,
 * while the node's line width is stored apart from each segment's radius.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// Records the shapes drawn into it; nothing is rasterised.
class DrawNode : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius;
        Color4F color;
    };

    DrawNode() = default;
    static DrawNode* create(float lineWidth = 2.0f);
    using Node::init;
    virtual bool init(float lineWidth);
    const char* kindName() const override { return "DrawNode"; }

    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear() { segments_.clear(); }
    // The reference shows the live list: later draws and clear() change what the caller sees.
    const std::vector<Segment>& getSegments() const { return segments_; }
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

private:
    std::vector<Segment> segments_;
    float lineWidth_ = 2.0f;
};

}  // namespace engine
