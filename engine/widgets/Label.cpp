/*
 * Measures text and keeps the label's content size in step with it. Setters that affect the layout
 * store their value and call relayout(), which picks the font size, breaks the text into lines_
 * and sets the size; the outline, shadow and glow setters only store values. relayout() relies on
 * fits() to try sizes and on measure() for the lines, with limits from boxWidth() and lineWidth().
 * The requested size stays in fontConfig_.fontSize, while usedSize_ holds the one that shrinking
 * arrived at.
 */
#include "engine/widgets/Label.h"

#include <cmath>
#include <set>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/widgets/TextMetric.h"

namespace engine {

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::create() {
    return createObject<Label>();
}

// The text is set last, so the earlier setters lay out an empty label.
Label* Label::createWithFont(const FontConfig& config, const std::string& text, TextHAlignment alignment,
                             float maxLineWidth) {
    Label* label = create();
    label->setFontConfig(config);
    label->setHorizontalAlignment(alignment);
    label->setMaxLineWidth(maxLineWidth);
    label->setText(text);
    return label;
}

Label* Label::createWithFontFile(const std::string& text, const std::string& fontFile, float fontSize,
                                 const Size& dimensions, TextHAlignment hAlignment,
                                 TextVAlignment vAlignment) {
    FontConfig config;
    config.fontFilePath = fontFile;
    config.fontSize = fontSize;
    Label* label = createWithFont(config, text, hAlignment);
    label->setVerticalAlignment(vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    Label* label = create();
    label->setSystemFontName(fontName);
    label->setFontSize(fontSize);
    label->setAlignment(hAlignment, vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setText(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    usedSize_ = fontConfig_.fontSize;
    relayout();
    return true;
}

namespace {
std::set<std::string> gWarnedFontFiles;  // engine thread only
// Initialising this constant registers the reset, after which each missing file can be warned
// about again.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::Label", ProcessState::Stage::Records, [] { gWarnedFontFiles.clear(); });
}  // namespace

void Label::warnAboutFontFile() const {
    std::set<std::string>& warned = gWarnedFontFiles;
    const std::string& file = fontConfig_.fontFilePath;
    if (!file.empty() && FileUtils::getInstance()->fileExists(file)) {
        return;
    }
    // insert() reports true only for a path not yet in the set, so many labels with one missing
    // font log a single line.
    if (warned.insert(file).second) {
        Log::warning("Label: font file \"%s\" not found; the text is measured without it", file.c_str());
    }
}

void Label::setFontConfig(const FontConfig& config) {
    fontKind_ = FontKind::Ttf;
    fontConfig_ = config;
    warnAboutFontFile();
    relayout();
}

void Label::setSystemFontName(const std::string& name) {
    fontKind_ = FontKind::System;
    systemFontName_ = name;
    relayout();
}

const std::string& Label::getFontName() const {
    return fontKind_ == FontKind::Ttf ? fontConfig_.fontFilePath : systemFontName_;
}

void Label::setFontSize(float size) {
    fontConfig_.fontSize = size;
    relayout();
}

// A size of 20 shrunk to 15 gives 0.75; a requested size of 0 or less gives 1 instead of a
// division by zero.
float Label::getShrinkScale() const {
    return fontConfig_.fontSize > 0.0f ? usedSize_ / fontConfig_.fontSize : 1.0f;
}

void Label::setText(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // Decoded once here, since every relayout and each size tried while shrinking reads the code
    // points again.
    codePoints_ = TextMetric::decode(text);
    relayout();
}

void Label::setOutline(const Color4B& color, int width) {
    outline_ = true;
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::setShadow(const Color4B& color, const Size& offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blur;
}

void Label::setGlow(const Color4B& color) {
    glow_ = true;
    glowColor_ = color;
}

void Label::removeAllEffects() {
    outline_ = false;
    shadow_ = false;
    glow_ = false;
    underline_ = false;
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::fmax(width, 0.0f), std::fmax(height, 0.0f));
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::fmax(width, 0.0f);
    relayout();
}

void Label::setWrap(bool wrap) {
    wrap_ = wrap;
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    relayout();
}

// Gives 0 when wrapping is off or no width is set; fits() then skips the height test.
float Label::lineWidth() const {
    return wrap_ ? boxWidth() : 0.0f;
}

// widest is reset here, while lines is appended to, so the caller clears it first. Pass null to
// measure only.
size_t Label::measure(float size, float& widest, std::vector<std::string>* lines) const {
    const auto laidOut = TextMetric::layout(codePoints_, size, lineWidth());
    widest = 0.0f;
    for (const auto& line : laidOut) {
        widest = std::fmax(widest, line.width);
        if (lines) {
            lines->push_back(TextMetric::encode(codePoints_.substr(line.begin, line.end - line.begin)));
        }
    }
    return laidOut.size();
}

float Label::boxWidth() const {
    return dimensions_.width > 0.0f ? dimensions_.width : maxLineWidth_;
}

// Three lines at size 20 need a height of 60, so a wrapped box 50 high fails; at 16 they need 48
// and pass.
bool Label::fits(float size) const {
    // Keeps rounding in the float sums from rejecting text that exactly fills the box.
    constexpr float kSlack = 1e-3f;
    float widest = 0.0f;
    const size_t count = measure(size, widest, nullptr);
    if (widest > boxWidth() + kSlack) {
        return false;
    }
    // With wrapping the lines must also fit the box's height; without, only the width counts.
    return lineWidth() <= 0.0f || dimensions_.height <= 0.0f ||
           static_cast<float>(count) * size <= dimensions_.height + kSlack;
}

void Label::relayout() {
    const float requested = fontConfig_.fontSize;
    usedSize_ = requested;
    if (overflow_ == Overflow::Shrink && boxWidth() > 0.0f && !fits(requested)) {
        // The largest whole size, from the requested one down to 1, at which the text fits.
        float size = std::floor(requested);
        // A whole requested size has just failed, so 20 goes on at 19, while 20.5 is first tried
        // at 20.
        if (size >= requested) {
            size -= 1.0f;
        }
        // Stops at 1 without testing it: that size is used even when the text still does not fit.
        while (size > 1.0f && !fits(size)) {
            size -= 1.0f;
        }
        usedSize_ = std::fmax(size, 1.0f);
    }
    lines_.clear();
    float widest = 0.0f;
    const size_t count = measure(usedSize_, widest, &lines_);
    const float height = static_cast<float>(count) * usedSize_;
    Size size(widest, height);
    // For a box of 200 by 50 and text 60 high, resizing gives 200 by 60, while the other modes
    // keep 200 by 50.
    if (overflow_ == Overflow::ResizeHeight) {
        const float fixed = boxWidth();
        size = Size(fixed > 0.0f ? fixed : widest, height);
    } else if (dimensions_.width > 0.0f || dimensions_.height > 0.0f) {
        size = Size(dimensions_.width > 0.0f ? dimensions_.width : widest,
                    dimensions_.height > 0.0f ? dimensions_.height : height);
    }
    setContentSize(size);
}

}  // namespace engine
