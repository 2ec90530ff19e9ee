/*
 * Keeps styled runs and lays them out as one text, lazily. Changes only set dirty_; format() does
 * the work when the node is visited, when its content size is read or when it is called directly,
 * so several edits cost one layout. getLines() does not format and returns the lines of the last
 * layout.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/TextMetric.h"

namespace engine {

RichText::RichText() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

RichText* RichText::create() {
    return createObject<RichText>();
}

bool RichText::init() {
    return Node::init();
}

void RichText::pushBack(const RichTextElement& element) {
    elements_.push_back(element);
    dirty_ = true;
}

void RichText::insert(const RichTextElement& element, size_t index) {
    // An index past the end appends: with 3 runs, 10 becomes 3.
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(std::min(index, elements_.size())),
                     element);
    dirty_ = true;
}

void RichText::remove(size_t index) {
    if (!Log::check(index < elements_.size(), "RichText::remove", "index outside the elements")) {
        return;
    }
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    dirty_ = true;
}

// Removes the first run with the tag; later ones with the same tag stay.
void RichText::removeByTag(int tag) {
    auto it = std::find_if(elements_.begin(), elements_.end(),
                           [tag](const RichTextElement& e) { return e.tag == tag; });
    if (it != elements_.end()) {
        elements_.erase(it);
        dirty_ = true;
    }
}

RichTextElement* RichText::elementAt(size_t index) {
    if (index >= elements_.size()) {
        return nullptr;
    }
    // The caller may write through the pointer, so the layout counts as stale already. Once a
    // format has cleared the flag, later writes go unnoticed, and adding or removing runs can
    // invalidate the pointer, so ask for it again before each change.
    dirty_ = true;
    return &elements_[index];
}

std::string RichText::getText() const {
    std::string text;
    for (const auto& e : elements_) {
        text += e.text;
    }
    return text;
}

void RichText::setContentAdaptsToText(bool adapts) {
    adapts_ = adapts;
    dirty_ = true;
}

void RichText::setContentSize(const Size& size) {
    Node::setContentSize(size);
    dirty_ = true;
}

const Size& RichText::getContentSize() const {
    if (dirty_) {
        const_cast<RichText*>(this)->format();
    }
    return Node::getContentSize();
}

void RichText::visit() {
    if (dirty_) {
        format();
    }
    Node::visit();
}

void RichText::format() {
    dirty_ = false;
    std::vector<TextMetric::Glyph> glyphs;
    std::u32string codePoints;
    float lastSize = 0.0f;
    for (size_t i = 0; i < elements_.size(); ++i) {
        const std::u32string text = TextMetric::decode(elements_[i].text);
        auto runGlyphs = TextMetric::glyphsOf(text, elements_[i].fontSize, static_cast<int>(i));
        glyphs.insert(glyphs.end(), runGlyphs.begin(), runGlyphs.end());
        codePoints += text;
        lastSize = elements_[i].fontSize;
    }
    // Node's own size methods are used in this function because setContentSize() of this class
    // would mark the text dirty again. After adapting is switched off, this is the last stored
    // width, perhaps a measured one, until a new size is set.
    const float width = Node::getContentSize().width;
    const auto lines = TextMetric::layout(glyphs, adapts_ ? 0.0f : width, lastSize);
    lines_.clear();
    float widest = 0.0f;
    float height = 0.0f;
    for (const auto& line : lines) {
        // begin and end count code points of all runs joined, so 2 to 5 takes three of them, even
        // across a run boundary.
        lines_.push_back(TextMetric::encode(codePoints.substr(line.begin, line.end - line.begin)));
        widest = std::max(widest, line.width);
        height += line.height;
    }
    Node::setContentSize(Size(adapts_ ? widest : width, height));
}

}  // namespace engine
