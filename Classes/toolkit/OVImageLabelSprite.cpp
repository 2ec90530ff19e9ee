/*
 * Draws a text as a row of picture sprites, one child for each mapped character.
 * mapTextWithImageName fills table_, and setTextWithSpace looks each character up there, builds
 * the sprites and lays them out; setText repeats that with the stored settings. Characters must be
 * mapped before the text is set, since a new mapping shows only at the next layout.
 */
#include "toolkit/OVImageLabelSprite.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/Sprite.h"

// Here, where a texture is a complete type.
OVImageLabelSprite::OVImageLabelSprite() = default;
OVImageLabelSprite::~OVImageLabelSprite() = default;

OVImageLabelSprite* OVImageLabelSprite::node() {
    return engine::createObject<OVImageLabelSprite>();
}

void OVImageLabelSprite::mapTextWithImageName(const char* character, const char* picture) {
    // Layout looks characters up one byte at a time, so a longer key could never be found.
    if (character == nullptr || std::strlen(character) != 1 || picture == nullptr) {
        engine::Log::warning("OVImageLabelSprite: \"%s\" is not one character; not mapped",
                             character ? character : "(null)");
        return;
    }
    Glyph& glyph = table_[character[0]];
    // A character mapped again must not keep the texture of its former picture.
    glyph.texture = nullptr;
    glyph.picture = picture;
}

engine::Sprite* OVImageLabelSprite::makeGlyph(Glyph& glyph) {
    if (fileType_ != kOVImageLabelFiles) {
        return engine::Sprite::createFromFrameName(glyph.picture);
    }
    // The texture stays with the table entry, so "100" loads the picture of "0" once. A failed
    // load is not remembered and is tried again next time.
    if (!glyph.texture) {
        glyph.texture = engine::TextureCache::getInstance()->load(glyph.picture);
        if (!glyph.texture) {
            return nullptr;
        }
    }
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite) {
        sprite->setTexture(glyph.texture.get(), glyph.picture);
    }
    return sprite;
}

void OVImageLabelSprite::setTextWithSpace(const char* text, float space, OVImageLabelSpriteFileType fileType,
                                          OVImageLabelSpriteTextAlignment alignment) {
    space_ = space;
    text_ = text ? text : "";
    fileType_ = fileType;
    alignment_ = alignment;
    glyphs_.clear();
    drawn_.clear();
    // Removes every child, including any that other code added to the label.
    removeAllChildren();

    float sum = 0.0f;
    for (char c : text_) {
        auto found = table_.find(c);
        if (found == table_.end()) {
            engine::Log::warning("OVImageLabelSprite: no picture for '%c' in \"%s\"", c, text_.c_str());
            // A character without a picture takes no room, and drawn_ leaves it out to stay in
            // step with glyphs_.
            continue;
        }
        engine::Sprite* glyph = makeGlyph(found->second);
        if (!glyph) {
            continue;
        }
        glyphs_.pushBack(glyph);
        drawn_.push_back(c);
        // Counts a space after the last glyph too. Three glyphs 20 wide with space 2 give 66,
        // while the row itself is 64 wide, hence the "- space_" below.
        sum += glyph->getContentSize().width + space_;
    }

    float x = 0.0f;
    if (alignment_ == kOVImageLabelCenter) {
        x = -(sum - space_) / 2.0f;
    } else if (alignment_ != kOVImageLabelLeft) {
        // Any other alignment puts the row's right end at 0: in that example x starts at -64,
        // against -32 when centred.
        x = -(sum - space_);
    }
    const float start = x;
    float height = 0.0f;
    const engine::Color3B color = getColor();
    for (engine::Sprite* glyph : glyphs_) {
        const engine::Size& size = glyph->getContentSize();
        // The sprites are new and do not have the label's colour yet.
        glyph->setColor(color);
        glyph->setPosition(x + size.width / 2.0f, 0.0f);
        addChild(glyph);
        x += size.width + space_;
        height = std::max(height, size.height);
    }
    // The content width keeps the trailing space (66 in the example); glyphBox_ holds the row
    // alone, from -32 and 64 wide when centred.
    setContentSize(engine::Size(sum, height));
    glyphBox_ =
        glyphs_.empty() ? engine::Rect() : engine::Rect(start, -height / 2.0f, x - space_ - start, height);
}

void OVImageLabelSprite::setText(const char* text) {
    setTextWithSpace(text, space_, fileType_, alignment_);
}

engine::Size OVImageLabelSprite::getLableContenSize() const {
    const engine::Sprite* first = glyphs_.front();
    if (!first) {
        return engine::Size();
    }
    // Takes every glyph to be as wide as the first, so it equals the drawn row only for pictures
    // of one width.
    const float count = static_cast<float>(glyphs_.size());
    const engine::Size& size = first->getContentSize();
    return engine::Size(size.width * count + space_ * (count - 1.0f), size.height);
}

void OVImageLabelSprite::setColor(const engine::Color3B& color) {
    // Stores the colour in the node, where the next layout reads it for its new glyphs.
    Node::setColor(color);
    for (engine::Sprite* glyph : glyphs_) {
        glyph->setColor(color);
    }
}

void OVImageLabelSprite::setColor(const engine::Color4B& color) {
    setColor(engine::Color3B(color.r, color.g, color.b));
    // The alpha goes to the glyphs alone; the label's own opacity is not changed.
    setImageLabelOpacity(color.a);
}

// Reaches just the glyphs drawn now, so it is called after the text is set.
void OVImageLabelSprite::setImageLabelOpacity(uint8_t opacity) {
    for (engine::Sprite* glyph : glyphs_) {
        glyph->setOpacity(opacity);
    }
}
