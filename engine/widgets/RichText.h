#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextStyle.h"

namespace engine {

// One run of a rich text. The effect flags and colours are recorded; none changes a size.
struct RichTextElement {
    int tag = 0;
    Color3B color;
    uint8_t opacity = 255;
    std::string text;
    std::string fontFile;
    float fontSize = 12.0f;
    bool outline = false;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineSize = 0;
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Size shadowOffset;
    int shadowBlur = 0;
    bool glow = false;
    Color4B glowColor{255, 255, 255, 255};
};

// Text made of runs of their own size and colour, measured with the engine's text metric. While the
// content adapts to the text (the default) the text is one line per "\n" and the content size is its
// extent. With a fixed width, lines wrap at the content width and formatting sets the height to that of
// the wrapped lines, each line as high as its largest run.
class RichText : public Node {
public:
    RichText();
    static RichText* create();
    bool init() override;
    const char* kindName() const override { return "RichText"; }

    void pushBack(const RichTextElement& element);
    void insert(const RichTextElement& element, size_t index);
    void remove(size_t index);
    void removeByTag(int tag);
    size_t getElementCount() const { return elements_.size(); }
    // Nothing outside the elements. A change made through the pointer shows after the next format.
    RichTextElement* elementAt(size_t index);
    const std::vector<RichTextElement>& getElements() const { return elements_; }
    // The element texts in order, joined.
    std::string getText() const;

    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setContentAdaptsToText(bool adapts);
    bool contentAdaptsToText() const { return adapts_; }

    // Lays the runs out now; the content size is valid afterwards. Reading the content size formats a
    // changed text too.
    void format();
    bool needsFormat() const { return dirty_; }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    void visit() override;

    const std::vector<std::string>& getLines() const { return lines_; }

private:
    std::vector<RichTextElement> elements_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    bool adapts_ = true;
    bool dirty_ = true;
    std::vector<std::string> lines_;
};

}  // namespace engine
