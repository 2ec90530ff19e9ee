#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextMetric.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class LabelTest : public testsupport::EngineFixture {};

std::vector<std::string> lines(const std::string& text, float size, float width) {
    const std::u32string points = TextMetric::decode(text);
    std::vector<std::string> out;
    for (const auto& line : TextMetric::layout(points, size, width)) {
        out.push_back(TextMetric::encode(points.substr(line.begin, line.end - line.begin)));
    }
    return out;
}

// D5: narrow 0.5 × size, East Asian wide 1.0 × size, combining marks and controls 0.
TEST(TextMetricTest, AdvancesByCharacterClass) {
    struct Case {
        const char* text;
        float width;  // at size 40
    } cases[] = {
        {"Hello", 100.0f},
        {"\xE4\xB8\xAD\xE6\x96\x87", 80.0f},               // two Han characters
        {"\xE3\x81\x82\xED\x95\x9C\xEF\xBC\xA1", 120.0f},  // hiragana, Hangul, fullwidth A
        {"\xEF\xBD\xB1", 20.0f},                           // halfwidth katakana is narrow
        {"e\xCC\x81", 20.0f},                              // e + combining acute
        {"\xE0\xB8\x81\xE0\xB8\xB4", 20.0f},               // Thai consonant + vowel mark above
        {"a\tb\x01", 40.0f},                               // tab and other controls advance 0
    };
    for (const Case& c : cases) {
        float width = 0.0f;
        for (char32_t point : TextMetric::decode(c.text)) {
            width += TextMetric::advance(point, 40.0f);
        }
        EXPECT_FLOAT_EQ(width, c.width) << c.text;
    }
    // A malformed byte reads as one replacement character, and the rest survives.
    EXPECT_EQ(TextMetric::decode("a\xFF"
                                 "b"),
              std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(TextMetric::decode("\xE4\xB8"), std::u32string(U"\uFFFD"));
}

TEST(TextMetricTest, WrapsAtTheLastSpaceThatFitsBeforeWideCharactersAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> expected;
    } cases[] = {
        // size 20: narrow 10, wide 20
        {"aaa bbb ccc", 75.0f, {"aaa bbb", "ccc"}},       // the space that overflows ends the line
        {"one two three", 100.0f, {"one two", "three"}},  // back to the last space that fitted
        {"abcdefghij", 45.0f, {"abcd", "efgh", "ij"}},    // a word too long breaks anywhere
        {"ab\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 50.0f, {"ab\xE4\xB8\xAD", "\xE6\x96\x87\xE5\xAD\x97"}},
        {"a\nb", 0.0f, {"a", "b"}},   // "\n" breaks without a width
        {"a b", 0.0f, {"a b"}},       // no width, no wrapping
        {"exact", 50.0f, {"exact"}},  // as wide as the line: fits
        {"a\n", 0.0f, {"a", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines(c.text, 20.0f, c.width), c.expected) << c.text;
    }
}

// D5: sizes from dimensions, line width, or the text alone.
TEST_F(LabelTest, ContentSizeFollowsTheTextMetric) {
    struct Case {
        const char* what;
        Size dimensions;
        float maxLineWidth;
        Label::Overflow overflow;
        Size expected;
    } cases[] = {
        {"text alone", Size(), 0.0f, Label::Overflow::None, Size(220, 40)},
        {"dimensions", Size(300, 90), 0.0f, Label::Overflow::None, Size(300, 90)},
        {"width only in dimensions", Size(300, 0), 0.0f, Label::Overflow::None, Size(300, 40)},
        {"line width: the widest line", Size(), 120.0f, Label::Overflow::None, Size(100, 80)},
        {"grow in height", Size(120, 10), 0.0f, Label::Overflow::ResizeHeight, Size(120, 80)},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithSystemFont("Hello World", "Arial", 40.0f, c.dimensions);
        label->setMaxLineWidth(c.maxLineWidth);
        label->setOverflow(c.overflow);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(label->getUsedFontSize(), 40.0f) << c.what;
    }
}

// D5: ten narrow characters at 40 in a 150-wide shrink box are drawn at 30; the box stays.
TEST_F(LabelTest, ShrinkOverflowReportsTheUsedSizeAndScale) {
    Label* label = Label::createWithSystemFont("abcdefghij", "Arial", 40.0f, Size(150, 0));
    label->setWrap(false);
    label->setOverflow(Label::Overflow::Shrink);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 30.0f);
    EXPECT_FLOAT_EQ(label->getShrinkScale(), 0.75f);
    EXPECT_EQ(label->getContentSize(), Size(150, 30));
    EXPECT_FLOAT_EQ(label->getFontSize(), 40.0f);

    // A text exactly as wide as the box keeps the requested size, fractions included.
    label->setFontSize(30.0f);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 30.0f);
    label->setFontSize(40.5f);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 30.0f);

    // With wrapping the lines must fit the height too: two lines of 30 fill 60.
    label->setText("aaaa bbbb");
    label->setFontSize(40.0f);
    label->setWrap(true);
    label->setDimensions(100, 80);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 40.0f);
    label->setDimensions(100, 60);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 30.0f);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(label->getContentSize(), Size(100, 60));

    // Nothing fits: the smallest size is 1.
    label->setDimensions(1, 1);
    EXPECT_FLOAT_EQ(label->getUsedFontSize(), 1.0f);

    // Without dimensions the maximum line width is the width to fit.
    Label* title = Label::createWithSystemFont("abcdefghij", "Arial", 40.0f);
    title->setWrap(false);
    title->setMaxLineWidth(150);
    title->setOverflow(Label::Overflow::Shrink);
    EXPECT_FLOAT_EQ(title->getShrinkScale(), 0.75f);
    EXPECT_EQ(title->getContentSize(), Size(150, 30));
}

// D9: a missing or empty font file still makes a label; one warning per file.
TEST_F(LabelTest, MissingFontFileWarnsOncePerFileAndStillMeasures) {
    FontConfig config;
    config.fontFilePath = "fonts/none.ttf";
    config.fontSize = 40.0f;
    Label* first = Label::createWithFont(config, "Hello");
    Label* second = Label::createWithFont(config, "Hello");
    config.fontFilePath = "";
    Label* third = Label::createWithFont(config, "Hi");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->getContentSize(), Size(100, 40));
    EXPECT_EQ(first->getFontName(), "fonts/none.ttf");
    EXPECT_EQ(warningOrErrorLines(), 2u);

    config.fontFilePath = "fonts/vistaBold.ttf";  // a font of the asset root
    Label::createWithFont(config, "Hello");
    EXPECT_EQ(warningOrErrorLines(), 2u);
}

TEST_F(LabelTest, EffectsAreRecordedAndChangeNoSize) {
    Label* label = Label::createWithSystemFont("Hello", "Helvetica-Bold", 40.0f);
    label->setOutline(Color4B(0, 0, 0, 130), 2);
    label->setShadow(Color4B(0, 0, 0, 30), Size(2, -2), 0);
    label->setGlow(Color4B(255, 255, 255, 255));
    label->setUnderline(true);
    EXPECT_TRUE(label->hasOutline() && label->hasShadow() && label->hasGlow() && label->hasUnderline());
    EXPECT_EQ(label->getOutlineColor(), Color4B(0, 0, 0, 130));
    EXPECT_EQ(label->getOutlineWidth(), 2);
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    EXPECT_EQ(label->getContentSize(), Size(100, 40));
    label->removeOutline();
    EXPECT_FALSE(label->hasOutline());
    EXPECT_TRUE(label->hasShadow());
    label->removeAllEffects();
    EXPECT_FALSE(label->hasShadow() || label->hasGlow() || label->hasUnderline());
}

// D16: with a fixed width, formatting sets the height to that of the wrapped lines.
TEST_F(LabelTest, RichTextWrapsAtItsWidthAndTakesTheHeightOfItsLines) {
    RichText* rich = RichText::create();
    RichTextElement big;
    big.tag = 1;
    big.text = "aaaa ";
    big.fontSize = 40.0f;
    RichTextElement small = big;
    small.tag = 2;
    small.text = "bbbb cccc";
    small.fontSize = 20.0f;
    rich->pushBack(big);
    rich->pushBack(small);

    // Adapting to the text: one line, as wide as the runs, as high as the largest run.
    rich->format();
    EXPECT_EQ(rich->getContentSize(), Size(5 * 20 + 9 * 10, 40));

    rich->setContentAdaptsToText(false);
    rich->setContentSize(Size(150, 10));
    rich->format();
    // "aaaa " is 100 wide; "bbbb" fits after it (140); the line of "cccc" is 20 high.
    EXPECT_EQ(rich->getLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(rich->getContentSize(), Size(150, 60));
    EXPECT_EQ(rich->getText(), "aaaa bbbb cccc");

    // Replacing an element's text shows after the next format; reading the size formats it.
    rich->elementAt(1)->text = "b";
    EXPECT_TRUE(rich->needsFormat());
    EXPECT_EQ(rich->getContentSize(), Size(150, 40));
    EXPECT_EQ(rich->elementAt(5), nullptr);
}

}  // namespace
