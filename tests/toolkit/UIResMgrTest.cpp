// The label, badge and dialog-frame factory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::Label;
using testsupport::logLinesWith;

// Sets up a small English string table and font for each test, so that a label showing "Rate us"
// proves a lookup while one showing "title_rate" proves there was none.
class UIResMgrTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The file has to be written before the reload at the end, which is what brings these
        // strings into the shared manager.
        writeAsset("xdata/en.json",
                   R"({"title_rate": "Rate us", "long": "A text far too long for a small box"})");
        LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
        LocalizedMgr::setFont("en", "fonts/vistaBold.ttf");
        LocalizedMgr::getInstance()->reloadLocalizedStrings();
    }

    // The texture names in glyph order, which shows both the picture picked for each character and
    // the sequence.
    static std::vector<std::string> pictures(const OVImageLabelSprite* label) {
        std::vector<std::string> names;
        for (const engine::Sprite* glyph : label->getGlyphs()) {
            names.push_back(glyph->getTextureName());
        }
        return names;
    }
};

// The builders take similar arguments but treat them differently: some look the text up as a key
// and others show it as given, and each has its own rules for font, alignment and effects.
TEST_F(UIResMgrTest, TextLabelsTakeTheirFontAlignmentAndEffectsFromTheBuilder) {
    const engine::Color4B brown(135, 69, 21, 255);
    Label* font = UIResMgr::creatFontLabel("title_rate", 40, 300, brown, outline_color, 2, shadow_color,
                                           engine::Size(0, -1));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getText(), "Rate us");
    EXPECT_EQ(font->getFontName(), "fonts/vistaBold.ttf");
    // The width limits the line length only; the label gets no fixed box, so there is nothing to
    // shrink into.
    EXPECT_EQ(font->getMaxLineWidth(), 300.0f);
    EXPECT_EQ(font->getDimensions(), engine::Size());
    EXPECT_EQ(font->getOverflow(), Label::Overflow::None);
    EXPECT_EQ(font->getTextColor(), brown);
    EXPECT_TRUE(font->hasOutline());
    // A shadow colour and offset were passed too, but the outlined label comes without a shadow.
    EXPECT_FALSE(font->hasShadow());

    // Not centred, outlined: still shrinks into its box, keeping the default vertical alignment.
    Label* ttf = UIResMgr::creatTTFLabel("long", 40, white_color, 200, 50, false, true, outline_color_b1, 2,
                                         true, shadow_color, engine::Size(2, -2));
    ASSERT_NE(ttf, nullptr);
    EXPECT_TRUE(ttf->hasOutline());
    // Outline and shadow are both switched on in the call, and the outline wins.
    EXPECT_FALSE(ttf->hasShadow());
    EXPECT_EQ(ttf->getOverflow(), Label::Overflow::Shrink);
    EXPECT_LT(ttf->getUsedFontSize(), 40.0f);
    // The "not centred" flag affects the vertical alignment only; horizontally the text is centred
    // all the same.
    EXPECT_EQ(ttf->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_EQ(ttf->getVerticalAlignment(), engine::TextVAlignment::Top);

    Label* plain = UIResMgr::creatStringLabel("title_rate", 30, 0, white_color, outline_color, 1,
                                              shadow_color, engine::Size());
    // This builder does not translate: the key itself is the text.
    EXPECT_EQ(plain->getText(), "title_rate");

    // The text is shown as given, in a system font and not in the one set for the language.
    Label* system = UIResMgr::creatSystemLabel("Español", 30, 99, brown, outline_color, 3, shadow_color,
                                               engine::Size(1, 1));
    EXPECT_EQ(system->getFontKind(), Label::FontKind::System);
    EXPECT_EQ(system->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(system->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(system->getVerticalAlignment(), engine::TextVAlignment::Top);
    EXPECT_EQ(system->getOutlineWidth(), 3);
    // This builder takes no outline arguments, and its label has none.
    EXPECT_FALSE(UIResMgr::creatLanguageLabel("Deutsch", 30, 99, brown)->hasOutline());

    Label* boxed =
        UIResMgr::creatSystemWhiteBalckTTFLabel("OK", 30, engine::Size(120, 40), white_color, brown);
    EXPECT_EQ(boxed->getDimensions(), engine::Size(120, 40));
    EXPECT_EQ(boxed->getVerticalAlignment(), engine::TextVAlignment::Center);
    EXPECT_EQ(boxed->getTextColor(), white_color);

    engine::FontConfig config;
    config.fontFilePath = "fonts/tahomabd.ttf";
    config.fontSize = 24;
    Label* own =
        UIResMgr::creatWhiteBalckTTFLabel(config, "title_rate", engine::TextHAlignment::Right, 90, brown);
    // Although the string table has this key, the text stays as given, and the font is the one
    // from the config rather than the language's.
    EXPECT_EQ(own->getText(), "title_rate");
    EXPECT_EQ(own->getFontName(), "fonts/tahomabd.ttf");
    EXPECT_EQ(own->getHorizontalAlignment(), engine::TextHAlignment::Right);
}

// A label turns each character into a picture name: a digit goes into the pattern, and a sign has
// a name of its own.
TEST_F(UIResMgrTest, NumberLabelsMapDigitsByPatternAndTheirSigns) {
    // With no pattern the label is still created, but none of the three characters finds a
    // picture, so each leaves one line in the log.
    OVImageLabelSpriteFormated* none = UIResMgr::creatNumberImageLabel(nullptr, kOVImageLabelCenter);
    ASSERT_NE(none, nullptr);
    none->setText("123");
    EXPECT_EQ(none->getImageLabelCount(), 0u);
    EXPECT_EQ(logLinesWith("no picture for"), 3u);

    // The pattern is only text: a stray conversion in it is never formatted.
    OVImageLabelSpriteFormated* odd =
        UIResMgr::creatNumberImageLabel("UI/font/%s_green%d.png", kOVImageLabelLeft);
    odd->setText("5");
    // Only the %d is replaced by the digit; the %s stays in the name as plain characters.
    EXPECT_EQ(logLinesWith("UI/font/%s_green5.png"), 1u);

    OVImageLabelSpriteFormated* whiteL = UIResMgr::creatWhiteLFontLabel(kOVImageLabelLeft);
    // The digit keeps its own value in the name, while "+" becomes j and "=" becomes d.
    whiteL->setText("7+=");
    EXPECT_EQ(pictures(whiteL), (std::vector<std::string>{"UI/font/white_L7.png", "UI/font/white_Lj.png",
                                                          "UI/font/white_Ld.png"}));
    OVImageLabelSpriteFormated* finish =
        ZTUtilities::font_finish_Lwhite_number(kOVImageLabelFiles, kOVImageLabelLeft, 0, 0);
    finish->setText("7+=");
    // A second way to get the same font: both builders must give the same pictures for the same
    // text.
    EXPECT_EQ(pictures(finish), pictures(whiteL));

    OVImageLabelSpriteFormated* bold = UIResMgr::creatWhiteMBoldFontLabel(kOVImageLabelLeft);
    bold->setText("+=");
    EXPECT_EQ(pictures(bold), (std::vector<std::string>{"UI/font/white_Mj.png", "UI/font/white_Md.png"}));
    OVImageLabelSpriteFormated* green = UIResMgr::creatLightGreenFontLabel(kOVImageLabelLeft);
    green->setText("9%");
    // The percent sign has a picture too, under a word instead of a letter.
    EXPECT_EQ(pictures(green),
              (std::vector<std::string>{"UI/font/green1_9.png", "UI/font/green1_fenhao.png"}));
}

TEST_F(UIResMgrTest, BadgeAndRingFollowTheLevelAndAMissingPictureIsLeftOut) {
    // The badge is (level - 1) % 40 + 1 and the ring is 41 + (level - 1) / 40. Level 40 gives
    // badge 40 with ring 41, level 41 starts over at badge 1 with ring 42, and level 800 gives 799
    // % 40 + 1 = 40 and 41 + 19 = 60.
    const struct {
        int level;
        const char* badge;
        const char* ring;
    } cases[] = {
        {1, "UI/badge/1.png", "UI/badge/41.png"},
        {40, "UI/badge/40.png", "UI/badge/41.png"},
        {41, "UI/badge/1.png", "UI/badge/42.png"},
        {800, "UI/badge/40.png", "UI/badge/60.png"},
    };
    for (const auto& c : cases) {
        engine::Sprite* badge = UIResMgr::createBadge(c.level, 0.5f);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getTextureName(), c.badge) << c.level;
        EXPECT_EQ(badge->getScale(), 0.5f);
        auto* ring = dynamic_cast<engine::Sprite*>(badge->getChildByTag(UIResMgr::TAG_BADGE_RING));
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->getTextureName(), c.ring) << c.level;
        EXPECT_EQ(ring->getPosition(), engine::Vec2(60, 60));
    }

    // Emptied so that the lines counted below come from the two out-of-range levels.
    engine::Log::clear();
    // Level 0 leads to badge 0, which has no picture. The sprite is still returned, without a
    // texture, because the ring needs it as its parent.
    engine::Sprite* noBadge = UIResMgr::createBadge(0, 1.0f);
    ASSERT_NE(noBadge, nullptr);
    EXPECT_EQ(noBadge->getTexture(), nullptr);
    EXPECT_NE(noBadge->getChildByTag(UIResMgr::TAG_BADGE_RING), nullptr);
    EXPECT_EQ(logLinesWith("UI/badge/0.png"), 1u);
    // One level past the last ring: 41 + 800 / 40 = 61 has no picture, so the badge comes without
    // a ring child.
    engine::Sprite* noRing = UIResMgr::createBadge(801, 1.0f);
    EXPECT_EQ(noRing->getChildByTag(UIResMgr::TAG_BADGE_RING), nullptr);
    EXPECT_EQ(logLinesWith("UI/badge/61.png"), 1u);
}

TEST_F(UIResMgrTest, TheLightTurnsAndTheCoinIdlesAndGlints) {
    engine::Sprite* light = UIResMgr::createFXLight();
    ASSERT_NE(light, nullptr);
    // The light has to be in the running scene for its rotation to advance; 90 degrees in 1.5 s is
    // 60 degrees a second.
    scene()->addChild(light);
    stepFrames(1, 1.5f);
    EXPECT_FLOAT_EQ(light->getRotation(), 90.0f);

    engine::SkeletonNode::EntryInfo entry;
    // The coin plays on two tracks at once: track 0 plays its animation a single time, while track
    // 1 loops its own over it.
    engine::SkeletonNode* coin = UIResMgr::createCoinSpine(0.8f, false);
    ASSERT_TRUE(coin->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "daiji");
    EXPECT_FALSE(entry.loop);
    ASSERT_TRUE(coin->getCurrentEntry(1, entry));
    EXPECT_EQ(entry.animation, "shanguang");
    EXPECT_TRUE(entry.loop);
    // With the flag set, nothing is put on track 1, and the query answers false.
    EXPECT_FALSE(UIResMgr::createCoinSpine(0.8f, true)->getCurrentEntry(1, entry));
}

// Compares the frame builders by the children they add, which are found by tag, and by where these
// sit relative to the frame's corners.
TEST_F(UIResMgrTest, DialogFramesHaveACloseButtonOnlyWithATargetAndAHandler) {
    int closed = 0;
    const engine::ControlHandler handler = [&](engine::Ref*, engine::ControlEvent) { ++closed; };
    engine::Node* owner = engine::Node::create();
    // One call lacks the target and the next lacks the handler; either gap is enough to leave the
    // button out.
    EXPECT_EQ(UIResMgr::createDialogB(nullptr, nullptr, handler, "title_rate", false)
                  ->getChildByTag(UIResMgr::TAG_DIALOG_X),
              nullptr);
    EXPECT_EQ(UIResMgr::createDialogB(nullptr, owner, nullptr, "title_rate", false)
                  ->getChildByTag(UIResMgr::TAG_DIALOG_X),
              nullptr);

    engine::NineSliceSprite* frame = UIResMgr::createDialog(nullptr, owner, handler, "title_rate");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTextureName(), UI_RES_DIALOG);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(375, 667));
    // Positions are checked against the frame's real size, and the same value serves for the two
    // later frames, which therefore must be equally large.
    const engine::Size size = frame->getContentSize();
    engine::Node* bar = frame->getChildByTag(UIResMgr::TAG_DIALOG_TITLE_BAR);
    ASSERT_NE(bar, nullptr);
    // The bar is hidden but still present, because the title takes its width from it: 0.82 of the
    // bar.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getPosition(), engine::Vec2(size.width / 2, size.height - 56));
    auto* title = dynamic_cast<Label*>(frame->getChildByTag(UIResMgr::TAG_DIALOG_TITLE));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getText(), "Rate us");
    EXPECT_EQ(title->getTextColor(), title_color_1);
    EXPECT_EQ(title->getOutlineColor(), outline_color_b1);
    EXPECT_EQ(title->getDimensions().width, bar->getContentSize().width * 0.82f);
    engine::Node* close = frame->getChildByTag(UIResMgr::TAG_DIALOG_X);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getLocalZOrder(), 2);
    EXPECT_EQ(close->getPosition(), engine::Vec2(size.width - 20, size.height - 20));

    // A player closes it.
    scene()->addChild(frame, kDialogZ);
    // The tap travels through the scene, which is why the frame was added to it first.
    EXPECT_TRUE(tapNode(close).claimed);
    EXPECT_EQ(closed, 1);

    engine::NineSliceSprite* older = UIResMgr::createDialogA(nullptr, owner, handler, "title_rate", true);
    // The last argument makes the bar visible. In this variant the bar and the close button sit 90
    // in from the edges, against 56 and 20 above.
    EXPECT_TRUE(older->getChildByTag(UIResMgr::TAG_DIALOG_TITLE_BAR)->isVisible());
    EXPECT_EQ(older->getChildByTag(UIResMgr::TAG_DIALOG_TITLE_BAR)->getPositionY(), size.height - 90);
    EXPECT_EQ(older->getChildByTag(UIResMgr::TAG_DIALOG_X)->getPosition(),
              engine::Vec2(size.width - 90, size.height - 90));

    engine::NineSliceSprite* bare =
        createDialogWithScale9Sprite("UI/common/biaotikuang.png", engine::Size(1, 1), owner, handler);
    ASSERT_NE(bare, nullptr);
    // Just the picture and the close button: this builder adds no title or bar.
    ASSERT_EQ(bare->getChildrenCount(), 2u);
    engine::Node* picture = bare->getChildren()[0];
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // The picture hangs by its top edge from the top middle of the frame, measured by the first
    // dialog's size and not by the 1 × 1 passed in.
    EXPECT_EQ(picture->getPosition(), engine::Vec2(size.width / 2, size.height));
    EXPECT_EQ(bare->getChildByTag(UIResMgr::TAG_DIALOG_X)->getLocalZOrder(), 0);
    // With all arguments null there is still a frame, only an empty one.
    EXPECT_EQ(createDialogWithScale9Sprite(nullptr, engine::Size(), nullptr, nullptr)->getChildrenCount(),
              0u);
}

}  // namespace
