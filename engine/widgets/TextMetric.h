#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The deterministic text metric every label uses (engine/README.md, "How text is measured"). A code
// point advances 0.5 × the font size, or 1.0 × the size when it is East Asian wide or fullwidth;
// combining marks and control characters advance 0. The line height is the font size.
class TextMetric {
public:
    // One code point of a text to lay out, with the size it is drawn at (rich text mixes sizes).
    struct Glyph {
        char32_t codePoint;
        float size;
        int run;  // which piece of the text it came from (the element of a rich text)
    };
    // One laid-out line: glyphs [begin, end) of the input, its width and its height (the largest size).
    struct Line {
        size_t begin;
        size_t end;
        float width;
        float height;
    };

    // Code points of UTF-8 text; a malformed sequence gives one U+FFFD.
    static std::u32string decode(const std::string& utf8);
    static std::string encode(const std::u32string& text);

    static bool isWide(char32_t c);
    static bool isZeroWidth(char32_t c);
    static float advance(char32_t c, float size);

    // Breaks glyphs into lines. "\n" always breaks; with a line width above 0 a line also breaks at
    // the last space that fits or before a wide character, and a word longer than the line breaks
    // between characters. The space a line breaks at belongs to neither line. An empty input gives
    // no lines; a trailing "\n" gives an empty last line of `emptyLineHeight`.
    static std::vector<Line> layout(const std::vector<Glyph>& glyphs, float lineWidth, float emptyLineHeight);

    // The same for one text at one size.
    static std::vector<Line> layout(const std::u32string& text, float size, float lineWidth);
    static std::vector<Glyph> glyphsOf(const std::u32string& text, float size, int run = 0);
};

}  // namespace engine
