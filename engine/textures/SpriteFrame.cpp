/*
 * Pairs a texture with the rectangle to show; init() refuses a null texture and stores the
 * rectangle as given.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/base/Create.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return createObject<SpriteFrame>(texture, rect);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    if (!texture) {
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    return true;
}

}  // namespace engine
