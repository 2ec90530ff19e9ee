/*
 * Decodes UTF-8 into code points, gives each one an advance from two range tables, and breaks
 * glyphs into lines by summing those advances. Text usually goes through decode, glyphsOf and
 * layout in that order; the one-size layout overload runs glyphsOf itself. Lines come back as
 * index ranges, so a caller needs the glyph list to read them. No state is kept between calls.
 */
#include "engine/widgets/TextMetric.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

// Both ends are inclusive. A table of ranges must be ascending and free of overlaps, because
// inRanges searches it by halves.
struct Range {
    char32_t first;
    char32_t last;
};

// East Asian wide and fullwidth blocks: Hangul Jamo, CJK radicals and symbols, kana, Bopomofo, Hangul
// compatibility Jamo, enclosed and compatibility CJK, the unified ideographs with their extensions, Yi,
// Hangul syllables, compatibility ideographs, vertical and small forms, fullwidth forms.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF}, {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks of the scripts the game's languages use (Latin, Cyrillic, Arabic, Hebrew, Thai,
// Devanagari, kana voicing) and the general combining blocks, plus zero-width format characters.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0902},
    {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948}, {0x094D, 0x094D}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x20D0, 0x20FF},
    {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

template <size_t N>
bool inRanges(const Range (&ranges)[N], char32_t c) {
    // Finds the first range that starts after c, which leaves its predecessor as the one
    // candidate. For 0x3040 in kWide that predecessor ends at 0x303E, so the answer is no. A c
    // below the whole table yields begin, which has no predecessor and must be ruled out before
    // std::prev.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                               [](char32_t value, const Range& r) { return value < r.first; });
    return it != std::begin(ranges) && c <= std::prev(it)->last;
}

// The ideographic space 0x3000 is in kWide as well. layout asks isSpace first, so a break there
// drops it instead of carrying it to the next line.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace

std::u32string TextMetric::decode(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        size_t length = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
        char32_t c = length == 4 ? (b0 & 0x07u) : length == 3 ? (b0 & 0x0Fu) : (b0 & 0x1Fu);
        bool ok = length != 0 && i + length <= n;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. A
        // sequence cut off by the end of the text never enters the loop.
        for (size_t k = 1; ok && k < length; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            ok = (b & 0xC0u) == 0x80u;
            c = (c << 6) | (b & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are malformed too.
        ok = ok && !(length == 3 && c < 0x800) && !(length == 4 && (c < 0x10000 || c > 0x10FFFF)) &&
             !(c >= 0xD800 && c <= 0xDFFF);
        if (ok) {
            out.push_back(c);
            i += length;
        } else {
            out.push_back(0xFFFD);
            ++i;
            // Swallows the rest of the broken sequence but stops at the next lead or ASCII byte,
            // so E2 82 41 gives U+FFFD and then "A".
            while (i < n && (static_cast<unsigned char>(utf8[i]) & 0xC0u) == 0x80u) {
                ++i;
            }
        }
    }
    return out;
}

std::string TextMetric::encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

bool TextMetric::isWide(char32_t c) {
    return c >= 0x1100 && inRanges(kWide, c);
}

bool TextMetric::isZeroWidth(char32_t c) {
    // Tab and newline fall in here too: a tab has no width, yet isSpace still makes it a place to
    // break.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        return true;
    }
    return c >= 0x300 && inRanges(kZeroWidth, c);
}

float TextMetric::advance(char32_t c, float size) {
    // Must come before the width test, since marks such as 0x3099 are in both tables.
    if (isZeroWidth(c)) {
        return 0.0f;
    }
    return isWide(c) ? size : 0.5f * size;
}

std::vector<TextMetric::Glyph> TextMetric::glyphsOf(const std::u32string& text, float size, int run) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.size());
    for (char32_t c : text) {
        glyphs.push_back(Glyph{c, size, run});
    }
    return glyphs;
}

std::vector<TextMetric::Line> TextMetric::layout(const std::u32string& text, float size, float lineWidth) {
    return layout(glyphsOf(text, size), lineWidth, size);
}

// Fills lines greedily; `width` is the sum of the advances in [begin, i). With size 10 and line
// width 20, "ab cd" reaches 20 at "c", and "d" would make 25, so the line ends at the space: [0,
// 2) and [3, 5), each 10 wide.
std::vector<TextMetric::Line> TextMetric::layout(const std::vector<Glyph>& glyphs, float lineWidth,
                                                 float emptyLineHeight) {
    // Widths are compared with a little slack so that a text exactly as wide as the line fits.
    constexpr float kSlack = 1e-3f;
    std::vector<Line> lines;
    if (glyphs.empty()) {
        return lines;
    }
    const bool wrap = lineWidth > 0.0f;
    size_t begin = 0;
    float width = 0.0f;
    // The last break opportunity on the current line: a space (consumed) or a wide glyph (kept).
    size_t breakAt = 0;
    bool breakConsumes = false;
    bool hasBreak = false;

    auto heightOf = [&](size_t b, size_t e, float fallback) {
        float h = 0.0f;
        for (size_t k = b; k < e; ++k) {
            h = std::max(h, glyphs[k].size);
        }
        return h > 0.0f ? h : fallback;
    };
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0.0f;
        for (size_t k = b; k < e; ++k) {
            w += advance(glyphs[k].codePoint, glyphs[k].size);
        }
        return w;
    };
    // Line `end` and next start are separate so that a space or newline can be left out of both
    // lines. The line is stored before `begin` moves, as its measurements depend on it.
    auto endLine = [&](size_t end, size_t next, float fallbackHeight) {
        lines.push_back(Line{begin, end, widthOf(begin, end), heightOf(begin, end, fallbackHeight)});
        begin = next;
        width = 0.0f;
        hasBreak = false;
    };

    size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.codePoint == U'\n') {
            endLine(i, i + 1, g.size);
            ++i;
            continue;
        }
        const float a = advance(g.codePoint, g.size);
        // `i > begin` gives every line at least one glyph; without it a glyph wider than the line
        // would be retried forever. Zero-width marks never overflow, so they stay with the glyph
        // before them.
        if (wrap && a > 0.0f && i > begin && width + a > lineWidth + kSlack) {
            if (isSpace(g.codePoint)) {
                endLine(i, i + 1, g.size);
                ++i;
                continue;
            }
            // A wide glyph may break right before itself, so it skips the remembered break. A word
            // with no usable break is cut before g, and a space at the very start of the line does
            // not count, as it would leave an empty line.
            if (!isWide(g.codePoint) && hasBreak && breakAt > begin) {
                endLine(breakAt, breakConsumes ? breakAt + 1 : breakAt, g.size);
            } else {
                endLine(i, i, g.size);
            }
            // The glyphs after the break move to the new line; g is placed again on it.
            width = widthOf(begin, i);
            continue;
        }
        if (isSpace(g.codePoint)) {
            breakAt = i;
            breakConsumes = true;
            hasBreak = true;
        } else if (isWide(g.codePoint) && i > begin) {
            breakAt = i;
            breakConsumes = false;
            hasBreak = true;
        }
        width += a;
        ++i;
    }
    const float lastHeight = glyphs.back().size > 0.0f ? glyphs.back().size : emptyLineHeight;
    // After a trailing newline `begin` equals the glyph count, yet an empty line is still due; it
    // takes the newline's size as height, or emptyLineHeight if that is not above 0. Text whose
    // last space was consumed by a break gets no extra line.
    if (begin < glyphs.size() || glyphs.back().codePoint == U'\n') {
        lines.push_back(Line{begin, glyphs.size(), widthOf(begin, glyphs.size()),
                             heightOf(begin, glyphs.size(), lastHeight)});
    }
    return lines;
}

}  // namespace engine
