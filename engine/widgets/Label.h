#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextStyle.h"

namespace engine {

// A text label, in a TTF font file or a named system font. Nothing is rasterised: the size comes from
// the engine's text metric (TextMetric, engine/README.md), and the effects (outline, shadow, glow,
// underline) are recorded for tests and change no size. A font file that does not exist still makes a
// label; one warning is logged per file.
class Label : public Node {
public:
    enum class FontKind { Ttf, System };
    enum class Overflow { None, Clamp, Shrink, ResizeHeight };

    Label();

    // An empty TTF label with no font file.
    static Label* create();
    static Label* createWithFont(const FontConfig& config, const std::string& text,
                                 TextHAlignment alignment = TextHAlignment::Left, float maxLineWidth = 0.0f);
    static Label* createWithFontFile(const std::string& text, const std::string& fontFile, float fontSize,
                                     const Size& dimensions = Size(),
                                     TextHAlignment hAlignment = TextHAlignment::Left,
                                     TextVAlignment vAlignment = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);

    bool init() override;
    const char* kindName() const override { return "Label"; }

    // Font. Setting a TTF configuration makes the label a TTF label; setting a system font name makes
    // it a system-font label.
    FontKind getFontKind() const { return fontKind_; }
    void setFontConfig(const FontConfig& config);
    const FontConfig& getFontConfig() const { return fontConfig_; }
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return systemFontName_; }
    // The font file of a TTF label, the font name of a system-font label.
    const std::string& getFontName() const;
    void setFontSize(float size);
    // The requested size.
    float getFontSize() const { return fontConfig_.fontSize; }
    // The size the text is drawn at: the requested one, or smaller after shrinking to fit.
    float getUsedFontSize() const { return usedSize_; }
    // Used size ÷ requested size: 1 unless the text was shrunk.
    float getShrinkScale() const;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // Effects.
    void setOutline(const Color4B& color, int width);
    void removeOutline() { outline_ = false; }
    bool hasOutline() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineWidth() const { return outlineWidth_; }
    void setShadow(const Color4B& color, const Size& offset, int blur);
    void removeShadow() { shadow_ = false; }
    bool hasShadow() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlur() const { return shadowBlur_; }
    void setGlow(const Color4B& color);
    void removeGlow() { glow_ = false; }
    bool hasGlow() const { return glow_; }
    const Color4B& getGlowColor() const { return glowColor_; }
    void setUnderline(bool underline) { underline_ = underline; }
    bool hasUnderline() const { return underline_; }
    // Outline, shadow, glow and underline off.
    void removeAllEffects();

    // Layout.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setWrap(bool wrap);
    bool isWrap() const { return wrap_; }
    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    void setAlignment(TextHAlignment h, TextVAlignment v) {
        hAlignment_ = h;
        vAlignment_ = v;
    }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    // The laid-out lines at the used size (after wrapping), as UTF-8.
    const std::vector<std::string>& getLines() const { return lines_; }

private:
    void relayout();
    // The width lines wrap at: the box's width while wrapping is on, else 0.
    float lineWidth() const;
    // The width of the label's box: the dimensions' width, else the maximum line width.
    float boxWidth() const;
    // Lines and the widest line of the text at a size.
    size_t measure(float size, float& widest, std::vector<std::string>* lines) const;
    bool fits(float size) const;
    void warnAboutFontFile() const;

    FontKind fontKind_ = FontKind::Ttf;
    FontConfig fontConfig_;
    std::string systemFontName_;
    std::string text_;
    std::u32string codePoints_;
    Color4B textColor_;

    bool outline_ = false;
    Color4B outlineColor_;
    int outlineWidth_ = 0;
    bool shadow_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    bool glow_ = false;
    Color4B glowColor_;
    bool underline_ = false;

    Size dimensions_;
    float maxLineWidth_ = 0.0f;
    bool wrap_ = true;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Overflow overflow_ = Overflow::None;

    float usedSize_ = 12.0f;
    std::vector<std::string> lines_;
};

}  // namespace engine
