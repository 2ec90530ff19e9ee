/*
 * Builds sprites that keep their own size across picture changes and records their cap insets. The
 * insets are held in one form at a time, and the setter called last decides which. Nothing is
 * sliced here; the values are only stored for getInsets.
 */
#include "engine/widgets/NineSliceSprite.h"

#include "engine/base/Create.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    return createObject<NineSliceSprite>(file);
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& textureRect,
                                         const Rect& capInsets) {
    return createObject<NineSliceSprite>(file, textureRect, capInsets);
}

NineSliceSprite* NineSliceSprite::create(Texture* texture) {
    return createObject<NineSliceSprite>(texture);
}

bool NineSliceSprite::init(const std::string& file, const Rect& textureRect, const Rect& capInsets) {
    // An empty name skips the cache and fails like a texture that did not load.
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance()->load(file);
    if (!texture || !Sprite::init(texture, textureRect)) {
        return false;
    }
    // Keep the name the game gave, not the one the texture was first loaded under.
    setPicture(texture, textureRect, file);
    setCapInsets(capInsets);
    return true;
}

void NineSliceSprite::pictureChanged(const Size& pictureSize) {
    // Only the first picture sets the size. Later ones leave it alone, so a size chosen by the
    // caller survives a picture change.
    if (!sized_) {
        sized_ = true;
        setContentSize(pictureSize);
    }
}

void NineSliceSprite::setCapInsets(const Rect& centre) {
    insets_.form = Insets::Form::CentreRect;
    insets_.centre = centre;
}

void NineSliceSprite::useWidths() {
    // Coming from another form clears everything, so unset widths are 0. Setting top to 5 and then
    // left to 3 keeps both, because the second call finds the widths form already in place.
    if (insets_.form != Insets::Form::Widths) {
        insets_ = Insets();
        insets_.form = Insets::Form::Widths;
    }
}

void NineSliceSprite::setInsetTop(float width) {
    useWidths();
    insets_.top = width;
}

void NineSliceSprite::setInsetBottom(float width) {
    useWidths();
    insets_.bottom = width;
}

void NineSliceSprite::setInsetLeft(float width) {
    useWidths();
    insets_.left = width;
}

void NineSliceSprite::setInsetRight(float width) {
    useWidths();
    insets_.right = width;
}

}  // namespace engine
