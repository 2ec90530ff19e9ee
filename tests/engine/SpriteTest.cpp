/*
 * Checks how sprites take, keep and replace their pictures. A picture comes from an image path, a
 * texture or a registered frame name; a factory returns null when the one asked for cannot be had,
 * while a setter returns false and leaves the old picture in place. A plain sprite's content size
 * follows its picture, but a nine-slice sprite holds to its preferred size.
 */
#include <gtest/gtest.h>

#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SpriteTest : public testsupport::EngineFixture {};

TEST_F(SpriteTest, TakesItsSizeFromTheImageAndKeepsTheNameTheGameGave) {
    Sprite* sprite = Sprite::create("UI/common/x.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(80, 80));
    EXPECT_EQ(sprite->getTextureName(), "UI/common/x.png");
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(errorLines(), 0u);

    // An empty sprite holds other nodes and has no picture.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
}

// D9: nothing from a missing file or from ""; one error line for the missing file.
TEST_F(SpriteTest, MissingImageMakesNoSprite) {
    EXPECT_EQ(Sprite::create("UI/common/none.png"), nullptr);
    // Counted before the calls below, so the number covers the missing image alone.
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_EQ(Sprite::create(""), nullptr);
    // The cast selects the overload that takes a texture, since create also accepts strings.
    EXPECT_EQ(Sprite::create(static_cast<Texture*>(nullptr)), nullptr);
    EXPECT_EQ(NineSliceSprite::create("UI/common/none.png"), nullptr);
    EXPECT_EQ(Sprite::createFromFrameName("no frame"), nullptr);
}

// D9: a missing file keeps the current picture; a good one replaces it and only its size.
TEST_F(SpriteTest, ReplacingThePictureKeepsPlacementAndAMissingFileKeepsTheOldPicture) {
    Sprite* badge = Sprite::create("UI/common/hong1.png");
    ASSERT_NE(badge, nullptr);
    badge->setPosition(Vec2(10, 20));
    badge->setScale(0.5f);
    badge->setFlippedX(true);
    Texture* before = badge->getTexture();

    // Limits the error count below to what the failed setTexture logs.
    Log::clear();
    EXPECT_FALSE(badge->setTexture("UI/common/hong99.png"));
    EXPECT_EQ(badge->getTexture(), before);
    EXPECT_EQ(badge->getTextureName(), "UI/common/hong1.png");
    EXPECT_EQ(badge->getContentSize(), Size(40, 40));
    EXPECT_EQ(errorLines(), 1u);

    EXPECT_TRUE(badge->setTexture("UI/common/jb.png"));
    EXPECT_EQ(badge->getTextureName(), "UI/common/jb.png");
    // The scale of 0.5 does not enter the content size: 60 by 60 is the picture's own size.
    EXPECT_EQ(badge->getContentSize(), Size(60, 60));
    EXPECT_EQ(badge->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.5f);
    EXPECT_TRUE(badge->isFlippedX());
}

TEST_F(SpriteTest, SpriteFramesAndVirtualPictures) {
    SpriteFrameCache::getInstance()->addVirtual("digit_7", Size(20, 30));
    Sprite* glyph = Sprite::createFromFrameName("digit_7");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->getContentSize(), Size(20, 30));
    EXPECT_EQ(glyph->getTextureName(), "digit_7");

    picture("test/wide.png", 300, 10);
    EXPECT_TRUE(glyph->setTexture("test/wide.png"));
    EXPECT_EQ(glyph->getContentSize(), Size(300, 10));
    // The sprite has moved from a frame to an image by now; an unknown frame name must not undo
    // that.
    EXPECT_FALSE(glyph->setSpriteFrame("no frame"));
    EXPECT_EQ(glyph->getTextureName(), "test/wide.png");
}

TEST_F(SpriteTest, NineSliceRecordsItsInsetsAsGivenAndKeepsItsPreferredSize) {
    // The frame of the older coin shop: a texture rectangle and a centre rectangle.
    NineSliceSprite* bar =
        NineSliceSprite::create("UI/common/gongyongbar.png", Rect(0, 0, 128, 132), Rect(40, 40, 40, 40));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPreferredSize(), Size(128, 132));
    EXPECT_EQ(bar->getTextureName(), "UI/common/gongyongbar.png");
    // Passing a centre rectangle selects this form, and the rectangle is kept as passed, not
    // turned into edge widths.
    EXPECT_EQ(bar->getInsets().form, NineSliceSprite::Insets::Form::CentreRect);
    EXPECT_EQ(bar->getInsets().centre, Rect(40, 40, 40, 40));

    NineSliceSprite* frame = NineSliceSprite::create("UI/common/public_xiaotc.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPreferredSize(), Size(620, 880));
    // Setting the edges one by one switches the form to Widths. Left and right add up to 740, more
    // than the picture's width of 620, yet each reads back as 370: the setters do not clamp.
    frame->setInsetTop(6);
    frame->setInsetBottom(106);
    frame->setInsetLeft(370);
    frame->setInsetRight(370);
    const auto& insets = frame->getInsets();
    EXPECT_EQ(insets.form, NineSliceSprite::Insets::Form::Widths);
    EXPECT_EQ(insets.top, 6.0f);
    EXPECT_EQ(insets.bottom, 106.0f);
    EXPECT_EQ(insets.left, 370.0f);
    EXPECT_EQ(insets.right, 370.0f);

    // Set before the picture changes, so that the check after setTexture shows the size surviving
    // the swap.
    frame->setPreferredSize(Size(620, 930));
    EXPECT_TRUE(frame->setTexture("UI/common/frame.png"));
    EXPECT_EQ(frame->getContentSize(), Size(620, 930));
    frame->setState(NineSliceSprite::State::Grey);
    EXPECT_EQ(frame->getState(), NineSliceSprite::State::Grey);
}

}  // namespace
