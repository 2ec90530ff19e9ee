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
    texture->retain();
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) {
        texture_->release();
    }
}

}  // namespace engine
