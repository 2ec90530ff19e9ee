// Picture-font labels: the layout of their glyphs, and the counting change of the formatted label and
// its TTF twin.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/OVImageLabelSprite.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/OVImageLabelSpriteFromTo.h"
#include "toolkit/OVLabelFormated.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::logLinesWith;

// Text is set on labels, and the glyph sprites they build are then read back by picture name,
// position and size. The digits are registered by size alone, so the expected coordinates follow
// from arithmetic and not from art files. Counting is driven by frames of a fixed length, and what
// getText returns moves with it: the target right after setText, then the number shown in each
// frame.
class ImageLabelTest : public testsupport::GameFixture {
protected:
    // One frame of dt seconds.
    void stepOnce(float dt) { stepFrames(1, dt); }

    static void picture(const std::string& name, float width, float height) {
        engine::TextureCache::getInstance()->registerVirtual(name, engine::Size(width, height));
    }

    // A counting label of the digits "d0.png" … "d9.png", 20 × 30, on the scene.
    OVImageLabelSpriteFormated* digits(OVImageLabelSpriteTextAlignment alignment = kOVImageLabelLeft) {
        OVImageLabelSpriteFormated* label =
            OVImageLabelSpriteFormated::create(kOVImageLabelFiles, alignment, 0, 0);
        for (char d = '0'; d <= '9'; ++d) {
            const std::string character(1, d);
            picture("d" + character + ".png", 20, 30);
            // A character must be mapped before the text is set, since one without a picture is
            // left out of the layout.
            label->mapTextWithImageName(character.c_str(), ("d" + character + ".png").c_str());
        }
        scene()->addChild(label);
        return label;
    }

    static std::vector<std::string> pictures(const OVImageLabelSprite* label) {
        std::vector<std::string> names;
        for (const engine::Sprite* glyph : label->getGlyphs()) {
            names.push_back(glyph->getTextureName());
        }
        return names;
    }
    static std::vector<float> centres(const OVImageLabelSprite* label) {
        std::vector<float> xs;
        for (const engine::Sprite* glyph : label->getGlyphs()) {
            xs.push_back(glyph->getPositionX());
        }
        return xs;
    }
};

TEST_F(ImageLabelTest, GlyphsSitOnTheOriginByAlignmentWithOneTrailingSpaceInTheSize) {
    const struct {
        OVImageLabelSpriteTextAlignment alignment;
        // Glyphs are 22 apart (20 wide and 2 of space), so "123" spans 64 without the trailing
        // space. Left starts at 0, centre at -32 and right at -64, and the first glyph's middle
        // lies 10 further: 10, -22, -54.
        std::vector<float> centres;
    } cases[] = {
        {kOVImageLabelLeft, {10, 32, 54}},
        {kOVImageLabelCenter, {-22, 0, 22}},
        {kOVImageLabelRight, {-54, -32, -10}},
        {7, {-54, -32, -10}},  // any other value aligns right
    };
    for (const auto& c : cases) {
        OVImageLabelSpriteFormated* label = digits(c.alignment);
        label->setTextWithSpace("123", 2.0f, kOVImageLabelFiles, c.alignment);
        EXPECT_EQ(centres(label), c.centres) << "alignment " << c.alignment;
        for (const engine::Sprite* glyph : label->getGlyphs()) {
            EXPECT_EQ(glyph->getPositionY(), 0.0f);
            EXPECT_EQ(glyph->getParent(), label);
        }
        // 3 × (20 + 2) wide; the glyph count's own size leaves the trailing space out.
        EXPECT_EQ(label->getContentSize(), engine::Size(66, 30));
        EXPECT_EQ(label->getLableContenSize(), engine::Size(64, 30));
    }
}

TEST_F(ImageLabelTest, MissingCharactersAndPicturesCloseUpWithOneLineEach) {
    OVImageLabelSpriteFormated* label = digits(kOVImageLabelLeft);
    label->setText("1?2");
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"d1.png", "d2.png"}));
    // The gap closes: 2 sits at 30, right after 1, not at 50 as the third character.
    EXPECT_EQ(centres(label), (std::vector<float>{10, 30}));
    EXPECT_EQ(logLinesWith("no picture for '?'"), 1u);

    // A picture that cannot be loaded is left out too, with the texture cache's one line.
    label->mapTextWithImageName("7", "none/seven.png");
    engine::Log::clear();
    label->setText("77");
    label->setText("717");
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"d1.png"}));
    // The failed picture is tried anew for each 7: two in "77" and two in "717" make 4 lines.
    EXPECT_EQ(logLinesWith("none/seven.png"), 4u);
}

TEST_F(ImageLabelTest, WhiteScoreFontDrawsAThousandsNumberInFourPictures) {
    picture("merge/fonts/bai_1.png", 40, 56);
    picture("merge/fonts/bai_5.png", 40, 56);
    picture("merge/fonts/bai_dian.png", 16, 56);
    picture("merge/fonts/bai_k.png", 40, 56);
    OVImageLabelSpriteFormated* label = ZTUtilities::font_white(kOVImageLabelFiles, kOVImageLabelCenter);
    ASSERT_NE(label, nullptr);
    label->setText("1.5K");
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"merge/fonts/bai_1.png", "merge/fonts/bai_dian.png",
                                                         "merge/fonts/bai_5.png", "merge/fonts/bai_k.png"}));
    // 40 + 16 + 40 + 40 = 136: each glyph takes the width of its own picture, so the narrow dot
    // leaves no gap around it.
    EXPECT_EQ(label->getContentSize(), engine::Size(136, 56));
    EXPECT_EQ(label->getMaxLength(), 0u);
}

TEST_F(ImageLabelTest, TheScreenReadsAndTapsTheNumberWhereItsGlyphsAre) {
    picture("UI/common/anniu3.png", 100, 60);
    engine::ControlButton* button =
        engine::ControlButton::create(engine::NineSliceSprite::create("UI/common/anniu3.png"));
    button->setPosition(300, 400);
    int taps = 0;
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [&](engine::Ref*, engine::ControlEvent) { ++taps; });
    scene()->addChild(button);
    OVImageLabelSpriteFormated* coins = ZTUtilities::font_white(kOVImageLabelFiles, kOVImageLabelCenter);
    coins->setText("1500000");
    // Centred on the button's middle: the label's own content box would reach far to the right of it.
    coins->setPosition(50, 30);
    button->addChild(coins);

    EXPECT_TRUE(screenShows("1500000"));
    EXPECT_NE(screen().find("text=\"1500000\""), std::string::npos);
    // The tap on the number has to reach the button that holds it, which works only if the place
    // found for the text lies within the button's 100 × 60.
    EXPECT_TRUE(tap("1500000"));
    EXPECT_EQ(taps, 1);

    // A character without a picture is not shown to the player.
    coins->setText("+12?");
    EXPECT_TRUE(screenShows("+12"));
    EXPECT_FALSE(screenShows("?"));
}

TEST_F(ImageLabelTest, FrameGlyphsComeFromTheFrameCacheAndColourReachesEveryGlyph) {
    OVImageLabelSpriteFormated* label = digits();
    // The colour is set while there are no glyphs yet, so the label has to keep it and give it to
    // the ones made later.
    label->setColor(engine::Color4B(10, 20, 30, 128));
    label->setText("42");
    for (const engine::Sprite* glyph : label->getGlyphs()) {
        EXPECT_EQ(glyph->getColor(), engine::Color3B(10, 20, 30));
    }
    // Opacity goes the other way: it has to reach glyphs that exist already.
    label->setImageLabelOpacity(40);
    for (const engine::Sprite* glyph : label->getGlyphs()) {
        EXPECT_EQ(glyph->getOpacity(), 40);
    }

    // The anchor point is stored and the glyphs stay where they are.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getStoredAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2());

    // No frame of those names is registered: every glyph is left out.
    label->setFileType(kOVImageLabelFrames);
    label->setText("4");
    // With frames as the source, the plain pictures registered for the digits no longer count.
    EXPECT_EQ(label->getImageLabelCount(), 0u);
    EXPECT_EQ(label->getContentSize(), engine::Size());
}

TEST_F(ImageLabelTest, SettingTheShownTextAgainLaysNothingOut) {
    OVImageLabelSpriteFormated* label = digits();
    label->setText("12");
    // Kept to compare addresses: the same pointer means the old glyphs stayed, a different one
    // that they were rebuilt. It is not read through once the layout has run again.
    const engine::Sprite* first = label->getGlyphs().front();
    label->setText("12");
    EXPECT_EQ(label->getGlyphs().front(), first);
    label->displayString("12", true);
    EXPECT_NE(label->getGlyphs().front(), first);
}

TEST_F(ImageLabelTest, CountsToANewNumberAndEndsOnIt) {
    OVImageLabelSpriteFormated* label = digits();
    label->setText("200");
    label->setText("500", 1.0f);
    EXPECT_TRUE(label->isChangingText());
    // Before the first frame getText gives the number the count is heading for; from then on it
    // gives the one shown, 200 + 300 × 0.25 = 275.
    EXPECT_EQ(label->getText(), "500");
    stepOnce(0.25f);
    EXPECT_EQ(label->getText(), "275");
    EXPECT_EQ(pictures(label), (std::vector<std::string>{"d2.png", "d7.png", "d5.png"}));

    // The target followed the count: the same number again restarts from the value shown.
    label->setText("500", 1.0f);
    stepOnce(0.5f);
    EXPECT_EQ(label->getText(), "387");  // 275 + trunc(225 × 0.5)
    // Half a second is left, and the count ends exactly on 500 with nothing lost to truncation.
    stepFrames(2, 0.25f);
    EXPECT_EQ(label->getText(), "500");
    EXPECT_FALSE(label->isChangingText());
    stepOnce(0.25f);
    EXPECT_EQ(label->getText(), "500");
}

TEST_F(ImageLabelTest, EachFrameShowsTheTruncatedShareOfTheWay) {
    const struct {
        const char* from;
        const char* to;
        // The share of the way is truncated and then added to the start. From 10 to 0 the first
        // frame adds -2.5 cut to -2, which gives 8, where truncating 7.5 itself would give 7. From
        // 10 to 25 it adds 3.75 cut to 3 and shows 13.
        std::vector<std::string> shown;
    } cases[] = {
        {"0", "10", {"2", "5", "7", "10"}},
        {"10", "0", {"8", "5", "3", "0"}},  // truncation toward zero on the way down
        {"", "4", {"1", "2", "3", "4"}},    // an empty target counts from 0
        {"10", "+25", {"13", "17", "21", "25"}},
        {"-3", "5", {"-1", "1", "3", "5"}},
    };
    for (const auto& c : cases) {
        OVImageLabelSpriteFormated* label = digits();
        // The digits come without a minus sign, so it is lent a picture for the negative numbers
        // on the way; which picture does not matter here.
        label->mapTextWithImageName("-", "d0.png");
        label->setText(c.from);
        label->setText(c.to, 1.0f);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 4; ++frame) {
            stepOnce(0.25f);
            shown.push_back(label->getText());
        }
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to;
        // The '+' never shows: the closing redraw shows the counted number.
        EXPECT_EQ(label->getImageLabelCount(), c.shown.back().size());
    }
}

TEST_F(ImageLabelTest, ACountEndsOnItsNumberBeyondSinglePrecision) {
    OVImageLabelSpriteFormated* label = digits();
    label->setText("0");
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a count that ended on a
    // float result would stop at 16777216.
    label->setText("16777217", 1.0f);
    stepFrames(5, 0.25f);
    EXPECT_EQ(label->getText(), "16777217");
}

TEST_F(ImageLabelTest, DurationZeroShowsAtOnceAndStopsACount) {
    OVImageLabelSpriteFormated* label = digits();
    label->setText("100");
    label->setText("900", 1.0f);
    stepOnce(0.25f);
    label->setText("42", 0.0f);
    EXPECT_EQ(label->getText(), "42");
    EXPECT_FALSE(label->isChangingText());
    // 1.25 s is longer than the count to 900 would have run, so a leftover of it would show here.
    stepFrames(5, 0.25f);
    EXPECT_EQ(label->getText(), "42");

    // The text it heads for already: nothing starts.
    label->setText("42", 1.0f);
    EXPECT_FALSE(label->isChangingText());
}

TEST_F(ImageLabelTest, ChangingTextHoldsUntilTheClosingRedrawHasRun) {
    OVImageLabelSpriteFormated* label = digits();
    label->setText("1");
    label->setText("9", 0.5f);
    EXPECT_TRUE(label->isChangingText());
    stepOnce(0.25f);
    EXPECT_TRUE(label->isChangingText());
    // This frame reaches 0.5 s: the number gets to 9, the closing redraw runs and the label stops
    // reporting a change, all in one frame.
    stepOnce(0.25f);
    EXPECT_FALSE(label->isChangingText());
    EXPECT_EQ(label->getText(), "9");
}

TEST_F(ImageLabelTest, TheCountingActionReversesAndRefusesOtherNodes) {
    OVImageLabelSpriteFromTo* count = OVImageLabelSpriteFromTo::create(2.0f, 3, 8);
    ASSERT_NE(count, nullptr);
    // The cast is there because reverse hands back a more general type; the object is again a
    // counting action, with its ends swapped and its duration kept.
    auto* back = static_cast<OVImageLabelSpriteFromTo*>(count->reverse());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), 2.0f);
    EXPECT_EQ(back->getFrom(), 8);
    EXPECT_EQ(back->getTo(), 3);

    engine::Node* plain = engine::Node::create();
    scene()->addChild(plain);
    plain->runAction(count);
    // A plain node can be given the action; it is the action that notices the wrong target when it
    // runs, and it logs one line.
    stepOnce(2.0f);
    EXPECT_EQ(logLinesWith("not a counting label"), 1u);
}

TEST_F(ImageLabelTest, TheTtfTwinCountsThroughItsInnerLabel) {
    OVLabelFormated* label = OVLabelFormated::create("10", 40, 300, 60, engine::Color4B(255, 255, 255, 255),
                                                     engine::Color4B(0, 0, 0, 255), 2);
    ASSERT_NE(label, nullptr);
    scene()->addChild(label);
    engine::Label* inner = label->getLabel();
    EXPECT_EQ(inner->getLocalZOrder(), 1);
    EXPECT_EQ(inner->getDimensions(), engine::Size(300, 60));
    EXPECT_EQ(inner->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_TRUE(inner->hasOutline());
    EXPECT_EQ(label->getLableContenSize(), engine::Size(300, 60));

    label->setText("+30", 1.0f);
    EXPECT_TRUE(label->isChangingText());
    stepOnce(0.5f);
    // 10 + 20 × 0.5 = 20. The plus sign of the target is shown neither during the count nor at its
    // end.
    EXPECT_EQ(inner->getText(), "20");
    stepOnce(0.5f);
    EXPECT_EQ(inner->getText(), "30");
    EXPECT_FALSE(label->isChangingText());

    label->setText("7", 0.0f);
    EXPECT_EQ(inner->getText(), "7");
}

}  // namespace
