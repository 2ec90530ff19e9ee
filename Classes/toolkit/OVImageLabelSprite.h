#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class Texture;
}

// 0: the character table names picture files; any other value: sprite frames already in the frame
// cache.
using OVImageLabelSpriteFileType = int;
constexpr OVImageLabelSpriteFileType kOVImageLabelFiles = 0;
constexpr OVImageLabelSpriteFileType kOVImageLabelFrames = 1;

// 0 left, 1 centre, any other value right.
using OVImageLabelSpriteTextAlignment = int;
constexpr OVImageLabelSpriteTextAlignment kOVImageLabelLeft = 0;
constexpr OVImageLabelSpriteTextAlignment kOVImageLabelCenter = 1;
constexpr OVImageLabelSpriteTextAlignment kOVImageLabelRight = 2;

// A number drawn in a picture font: one sprite per character of its text, looked up in the label's own
// character table. The glyphs sit on the label's origin with their vertical centres on y = 0: from it to
// the right (left alignment), centred on it, or ending at it (right alignment). The anchor point is
// stored and not used, so callers place the origin. A character the table lacks is left out (closed
// up) with one log line, and so is one whose picture cannot be loaded.
class OVImageLabelSprite : public engine::Node {
public:
    OVImageLabelSprite();
    ~OVImageLabelSprite() override;

    // A new empty label: space 0, files, left aligned, white.
    static OVImageLabelSprite* node();
    const char* kindName() const override { return "ImageLabel"; }
    // The text view reads the characters drawn, where the glyphs are.
    std::string describeText() const override { return drawn_; }
    engine::Rect getShownRect() const override { return glyphBox_; }

    // Maps a one-character string to a picture (replacing an earlier mapping).
    void mapTextWithImageName(const char* character, const char* picture);

    // Stores the four values and lays the text out.
    void setTextWithSpace(const char* text, float space, OVImageLabelSpriteFileType fileType,
                          OVImageLabelSpriteTextAlignment alignment);

    virtual const std::string& getText() const { return text_; }
    // setTextWithSpace with the stored space, file type and alignment.
    virtual void setText(const char* text);
    // The setters change the stored value only; the next setText uses it.
    virtual float getSpace() const { return space_; }
    virtual void setSpace(float space) { space_ = space; }
    virtual OVImageLabelSpriteFileType getFileType() const { return fileType_; }
    virtual void setFileType(OVImageLabelSpriteFileType fileType) { fileType_ = fileType; }
    virtual OVImageLabelSpriteTextAlignment getAlignment() const { return alignment_; }
    virtual void setAlignment(OVImageLabelSpriteTextAlignment alignment) { alignment_ = alignment; }

    size_t getImageLabelCount() const { return glyphs_.size(); }
    // (0, 0) without glyphs; else the first glyph's width × count + space × (count − 1) by the first
    // glyph's height.
    engine::Size getLableContenSize() const;
    // The glyph sprites in text order.
    const engine::RefVector<engine::Sprite>& getGlyphs() const { return glyphs_; }

    // The colour goes to every glyph; the four-channel form also gives them its alpha as opacity.
    void setColor(const engine::Color3B& color) override;
    void setColor(const engine::Color4B& color);
    void setImageLabelOpacity(uint8_t opacity);
    // Stored only: the layout does not use it.
    void setAnchorPoint(const engine::Vec2& anchor) override { anchor_ = anchor; }
    const engine::Vec2& getStoredAnchorPoint() const { return anchor_; }

private:
    struct Glyph {
        std::string picture;
        // The loaded picture of a file glyph, kept so that a relayout does not search the files again;
        // null until first loaded.
        engine::RefPtr<engine::Texture> texture;
    };

    // Nothing when the picture cannot be loaded (the engine logs it).
    engine::Sprite* makeGlyph(Glyph& glyph);

    std::string text_;
    // The characters that have a glyph, and the box the glyphs cover.
    std::string drawn_;
    engine::Rect glyphBox_;
    float space_ = 0.0f;
    OVImageLabelSpriteFileType fileType_ = kOVImageLabelFiles;
    OVImageLabelSpriteTextAlignment alignment_ = kOVImageLabelLeft;
    engine::RefVector<engine::Sprite> glyphs_;
    std::map<char, Glyph> table_;
    engine::Vec2 anchor_;
};
