/*
 * Appends each segment to a list in call order, unchecked and unchanged, so drawing here means
 * recording for getSegments() to return.
 */
#include "engine/widgets/DrawNode.h"

#include "engine/base/Create.h"

namespace engine {

DrawNode* DrawNode::create(float lineWidth) {
    return createObject<DrawNode>(lineWidth);
}

bool DrawNode::init(float lineWidth) {
    lineWidth_ = lineWidth;
    return Node::init();
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    segments_.push_back(Segment{from, to, radius, color});
}

}  // namespace engine
