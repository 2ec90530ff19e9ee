#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/textures/Texture.h"

namespace engine {

// A named part of a texture that a sprite can show. It holds its texture.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    bool init(Texture* texture, const Rect& rect);

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    const Size& size() const { return rect_.size; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
