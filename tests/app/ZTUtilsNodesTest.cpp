// The static helpers that act on nodes: moving a node between parents, alignment, the dialog and
// decoration animations, the reflection, the finger and log label, arcs, long logs, picture-font label
// fitting and the ad backgrounds kept in the store.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/DirectStoreKeys.h"
#include "app/ZTUtils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/LogLines.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/ZTUtilities.h"

namespace {

using testsupport::GameFixture;
using testsupport::ImageBytes;

class ZTUtilsNodes : public GameFixture {
protected:
    // The node comes back without a parent; a test that needs it in the scene, or under another
    // node, adds it itself.
    engine::Node* node(const engine::Vec2& at = engine::Vec2(), float scale = 1.0f) {
        engine::Node* made = engine::Node::create();
        made->setPosition(at);
        made->setScale(scale);
        return made;
    }
};

// A move between parents must keep the world position, so the local one is worked out again. With
// the scene at the origin, (10, 20) under a parent at (100, 200) scaled by 2 shows at (120, 240);
// under the new parent at (-50, 30) scaled by 0.5 that takes the local position (340, 420).
TEST_F(ZTUtilsNodes, ANodeChangesParentWhereItShows) {
    engine::Node* from = node(engine::Vec2(100, 200), 2.0f);
    engine::Node* to = node(engine::Vec2(-50, 30), 0.5f);
    scene()->addChild(from);
    scene()->addChild(to);
    engine::Node* moved = node(engine::Vec2(10, 20));
    from->addChild(moved);
    // Read before the move, because afterwards the old parent no longer has a part in the node's
    // position.
    const engine::Vec2 world = moved->getWorldPosition();
    step();

    ZTUtils::ChangeParent(moved, to, 7);
    EXPECT_EQ(moved->getParent(), to);
    EXPECT_EQ(moved->getLocalZOrder(), 7);
    EXPECT_NEAR(moved->getWorldPosition().x, world.x, 1e-3);
    EXPECT_NEAR(moved->getWorldPosition().y, world.y, 1e-3);
    // The node must still be running after the move, or its actions would stand still under the
    // new parent.
    EXPECT_TRUE(moved->isRunning());
    // A null on either side changes nothing: the node is still under its second parent after both
    // calls.
    ZTUtils::ChangeParent(nullptr, to, 0);
    ZTUtils::ChangeParent(moved, nullptr, 0);
    EXPECT_EQ(moved->getParent(), to);
}

// The parent is 200 by 100 and the offset (3, -4), so the centre gives (100 + 3, 50 - 4) = (103,
// 46) and the right top corner (200 + 3, 100 - 4) = (203, 96). Left and bottom count from 0.
TEST_F(ZTUtilsNodes, AlignmentPlacesAtTheParentsFractionPlusTheOffset) {
    engine::Node* parent = node();
    parent->setContentSize(engine::Size(200, 100));
    const engine::Vec2 off(3, -4);
    const struct {
        void (*align)(engine::Node*, const engine::Vec2&);
        engine::Vec2 at;
    } cases[] = {
        {ZTUtils::alignCenter, {103, 46}},      {ZTUtils::alignTop, {103, 96}},
        {ZTUtils::alignBottom, {103, -4}},      {ZTUtils::alignLeft, {3, 46}},
        {ZTUtils::alignRight, {203, 46}},       {ZTUtils::alignLeftTop, {3, 96}},
        {ZTUtils::alignLeftBottom, {3, -4}},    {ZTUtils::alignRightTop, {203, 96}},
        {ZTUtils::alignRightBottom, {203, -4}},
    };
    for (const auto& c : cases) {
        // A fresh child for each case, so no result can rest on where an earlier alignment left
        // it.
        engine::Node* child = node();
        parent->addChild(child);
        c.align(child, off);
        EXPECT_EQ(child->getPosition(), c.at);
    }
    // It starts at (9, 9) to show that the offset replaces the old position and is not added to
    // it.
    engine::Node* orphan = node(engine::Vec2(9, 9));
    ZTUtils::alignRightTop(orphan, off);
    EXPECT_EQ(orphan->getPosition(), off) << "without a parent, the offset alone";
}

TEST_F(ZTUtilsNodes, TheCloseRunsItsCallbackBeforeTheDelayAndThenRemovesTheNode) {
    // Held, so that the removed dialog can still be asked where it is.
    const engine::RefPtr<engine::Node> dialog(node(engine::Vec2(), 0.5f));
    // The label is a child of the dialog, so its opacity shows that the fade reaches what the
    // dialog holds.
    engine::Label* label = engine::Label::create();
    dialog->addChild(label);
    scene()->addChild(dialog.get());
    int calls = 0;
    ZTUtils::DoCloseDialogAnim(
        dialog.get(), [&] { ++calls; }, 0.5f);
    step(0.3);
    EXPECT_EQ(calls, 1);
    // The dialog swells while it fades, to a tenth above the scale it had: 0.5 becomes 0.55, not
    // 1.1.
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.55f);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(dialog->getParent(), scene()) << "it waits the delay after the callback";
    // With the first 0.3 s for the animation, the 0.5 s delay is over at 0.8 s and the dialog
    // leaves its parent.
    step(0.5);
    EXPECT_EQ(dialog->getParent(), nullptr);
    // Without a node the callback is dropped too: the count stays at 1 even after the time the
    // animation would have taken.
    ZTUtils::DoCloseDialogAnim(
        nullptr, [&] { ++calls; }, 0.0f);
    step(0.4);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZTUtilsNodes, AnAppearFadesBackAndGrowsOnlyFromAScaleThatDiffers) {
    // The growth is skipped when the start scale is close to the node's own: 1.005 against 1
    // leaves the panel at 1.0 from the start, while 0.5 is taken as given. With full set, the
    // label ends at 255 instead of the 120 it had before.
    const struct {
        const char* name;
        float startScale;
        bool full;
        float startsAt;
        uint8_t labelEnd;
    } cases[] = {
        {"from half the size, own opacities", 0.5f, false, 0.5f, 120},
        {"from nearly its size: no growth", 1.005f, false, 1.0f, 120},
        {"full opacity", 0.5f, true, 0.5f, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* panel = node();
        engine::Label* label = engine::Label::create();
        label->setOpacity(120);
        panel->addChild(label);
        engine::ControlButton* button =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/common/x.png"));
        // 40 is neither the label's opacity nor the full one, so the check at the end tells a
        // button that is made opaque from one that gets its own value back.
        button->setOpacity(40);
        panel->addChild(button);
        scene()->addChild(panel);

        ZTUtils::DoAppearAnim(panel, 0.2f, 0.3f, c.startScale, c.full);
        // Checked before any step: the call itself sets the start scale and hides the panel, so it
        // can't flash up at full size during the 0.2 s delay.
        EXPECT_FLOAT_EQ(panel->getScale(), c.startsAt);
        EXPECT_EQ(panel->getOpacity(), 0) << "the node itself fades too";
        step(0.2);
        EXPECT_FLOAT_EQ(panel->getScale(), c.startsAt) << "nothing moves during the delay";
        EXPECT_EQ(label->getOpacity(), 0);
        step(0.3);
        EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
        EXPECT_EQ(label->getOpacity(), c.labelEnd);
        EXPECT_EQ(button->getOpacity(), 255) << "a button comes back whole";
        // Each case takes its panel out of the scene again, so only one is animated at a time.
        panel->removeFromParent();
    }
}

TEST_F(ZTUtilsNodes, AFadeSwingsForeverBetweenItsOpacitiesWithAHoldAtEachEnd) {
    for (const bool children : {true, false}) {
        SCOPED_TRACE(children);
        engine::Node* glow = node();
        engine::Sprite* inner = engine::Sprite::create("UI/common/x.png");
        // 77 is neither end of the swing, so a child that should be left alone can be told from
        // one that fades along.
        inner->setOpacity(77);
        glow->addChild(inner);
        scene()->addChild(glow);
        ZTUtils::DoFadeAnim(glow, children, 50, 250, 1.0f, 0.5f);
        EXPECT_EQ(glow->getOpacity(), 50);
        step(1.0);
        EXPECT_EQ(glow->getOpacity(), 250);
        step(0.25);
        EXPECT_EQ(glow->getOpacity(), 250) << "held";
        step(0.25 + 1.0);
        EXPECT_EQ(glow->getOpacity(), 50);
        step(0.25);
        EXPECT_EQ(glow->getOpacity(), 50) << "held";
        step(0.25 + 1.0);
        EXPECT_EQ(glow->getOpacity(), 250) << "and again";
        EXPECT_EQ(inner->getOpacity(), children ? 250 : 77);
        glow->removeFromParent();
    }
    ZTUtils::DoFadeAnim(nullptr, true, 0, 255, 1.0f, 0.0f);
}

// The flip squeezes the width to 0 in 0.2 s and widens it again in 0.3 s; the height stays as it
// is, which gives the look of a turning card.
TEST_F(ZTUtilsNodes, AFlipSqueezesSwapsThePictureAndWidensBack) {
    engine::Sprite* card = engine::Sprite::create("UI/common/x.png");
    card->setScale(0.8f);
    scene()->addChild(card);
    ZTUtils::DoFlipXAnim(card, "UI/start/jinbi.png", 0.2f, 0.3f);
    step(0.2);
    EXPECT_NEAR(card->getScaleX(), 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(card->getScaleY(), 0.8f);
    step(0.3);
    EXPECT_EQ(card->getTextureName(), "UI/start/jinbi.png");
    // It widens back to the card's own 0.8, so a scaled sprite doesn't end at full size.
    EXPECT_FLOAT_EQ(card->getScaleX(), 0.8f);
    ZTUtils::DoFlipXAnim(nullptr, "UI/start/jinbi.png", 0.1f, 0.1f);
}

TEST_F(ZTUtilsNodes, ASweepLightCrossesItsMaskForeverWithAPause) {
    // The flag after the two pictures asks for the mask to be shown as a picture as well; then
    // come the two ends of the path, the crossing time and the pause.
    engine::ClippingNode* clip =
        ZTUtils::CreateSweepLight("UI/common/iconMask.png", "UI/common/guang.png", true,
                                  engine::Vec2(-50, 60), engine::Vec2(170, 60), 1.0f, 2.0f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getName(), "ClipNode");
    ASSERT_TRUE(clip->getStencil());
    ASSERT_TRUE(clip->getChildByName("ImageSprite"));
    engine::Node* light = clip->getChildByName("SweepLight");
    ASSERT_TRUE(light);
    scene()->addChild(clip);
    step(1.0);
    EXPECT_EQ(light->getPosition(), engine::Vec2(170, 60));
    // 2.5 s in, the light still rests at its end, since the pause lasts from 1 to 3 s. The next
    // step reaches 3.1 s, 0.1 s into the second crossing, so the light is on its way from the left
    // again.
    step(1.5);
    EXPECT_EQ(light->getPosition(), engine::Vec2(170, 60)) << "pausing";
    step(0.6);
    EXPECT_LT(light->getPositionX(), 170.0f) << "crossing again";
    // A light picture that can't be loaded gives no clip at all, so callers have to check for
    // null.
    EXPECT_FALSE(
        ZTUtils::CreateSweepLight("UI/common/iconMask.png", "no/such.png", false, {}, {}, 1.0f, 0.0f));
    // Without the flag the clip is still made, but holds no picture of the mask.
    EXPECT_FALSE(
        ZTUtils::CreateSweepLight("UI/common/iconMask.png", "UI/common/guang.png", false, {}, {}, 1.0f, 0.0f)
            ->getChildByName("ImageSprite"));
}

TEST_F(ZTUtilsNodes, AReflectionIsAMirroredMaskedCopyAddedOnce) {
    engine::Sprite* icon = engine::Sprite::create("UI/start/jinbi.png");
    scene()->addChild(icon);
    const engine::Size size = icon->getContentSize();
    ZTUtils::ShowReflection(icon, 10.0f);
    ASSERT_EQ(icon->getChildrenCount(), 2u);
    auto* reflection = dynamic_cast<engine::Sprite*>(icon->getChildByName("Reflection"));
    ASSERT_TRUE(reflection);
    EXPECT_EQ(reflection->getLocalZOrder(), -2);
    // The copy is centred on the icon's width and hangs below it. For an icon 100 high and the
    // offset 10 its y is 10 - 50 = -40.
    EXPECT_EQ(reflection->getPosition(), engine::Vec2(size.width / 2, 10.0f - size.height / 2));
    EXPECT_EQ(reflection->getContentSize(), size);
    // The shadow is fetched as the last child rather than by name, so a further child placed after
    // it would break this lookup. Its z order of -1 puts it in front of the reflection at -2, and
    // both lie behind the icon.
    const auto* shadow = dynamic_cast<engine::Sprite*>(icon->getChildren().back());
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->getTextureName(), "UI/moregame/yingzi.png");
    EXPECT_EQ(shadow->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(shadow->getScale(), 0.72f);

    // The second call must find the first reflection and stop, or copies would pile up on an icon
    // that is shown again.
    ZTUtils::ShowReflection(icon, 10.0f);
    EXPECT_EQ(icon->getChildrenCount(), 2u) << "a second reflection adds nothing";
    ZTUtils::ShowReflection(nullptr, 0.0f);
}

TEST_F(ZTUtilsNodes, AFingerBobsUntilItIsHidden) {
    // Held, so that the removed finger can still be asked where it is.
    const engine::RefPtr<engine::Sprite> finger(
        ZTUtils::ShowFinger(scene(), engine::Vec2(100, 100), "UI/common/finger.png"));
    ASSERT_TRUE(finger);
    step(0.5);
    // Half a second takes the finger 15 up from where it was placed; at 1.2 s it is back at that
    // point.
    EXPECT_EQ(finger->getPosition(), engine::Vec2(100, 115));
    step(0.5 + 0.2);
    EXPECT_EQ(finger->getPosition(), engine::Vec2(100, 100));
    // Hiding is not immediate: the finger is only sure to have left its parent after the 0.3 s
    // stepped here.
    ZTUtils::HideFinger(finger.get());
    step(0.3);
    EXPECT_EQ(finger->getParent(), nullptr);
    // With no parent to add it to, or no picture to show, there is no finger and the result is
    // null.
    EXPECT_FALSE(ZTUtils::ShowFinger(nullptr, {}, "UI/common/finger.png"));
    EXPECT_FALSE(ZTUtils::ShowFinger(scene(), {}, "no/such.png"));
}

TEST_F(ZTUtilsNodes, ALogLabelFadesAfterItsDelayAndGoes) {
    engine::Node* shown = ZTUtils::ShowLogLabel(scene(), engine::Vec2(375, 667), "saved", 30.0f, 1.0f);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(screenShows("saved"));
    const auto* label = dynamic_cast<engine::Label*>(shown);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
    // The label stays fully opaque through its 1 s delay; 0.3 s of fading follow, and at 1.3 s it
    // is gone.
    step(0.9);
    EXPECT_EQ(shown->getOpacity(), 255);
    step(0.1 + 0.3);
    // Asked by text and not through the pointer, because nothing here holds the label once its
    // parent has let go of it.
    EXPECT_FALSE(screenShows("saved"));
}

// Seven characters in pieces of three make abc, def and the rest, g. Numbers start at 1, and no
// empty fourth piece follows.
TEST_F(ZTUtilsNodes, ALongLogGoesOutInNumberedPieces) {
    ZTUtils::PrintLongLog("cfg", "abcdefg", 3);
    EXPECT_EQ(logCount("[cfg 1]: abc"), 1u);
    EXPECT_EQ(logCount("[cfg 2]: def"), 1u);
    EXPECT_EQ(logCount("[cfg 3]: g"), 1u);
    EXPECT_EQ(logCount("[cfg 4]"), 0u);
}

TEST(ZTUtilsArcs, ControlPointsFollowTheTangentsOfTheArc) {
    // A control point lies on the tangent at the arc's end, at the radius times 4/3 * tan(angle /
    // 4). For a quarter turn that is 4/3 * tan(22.5 degrees), about 0.5523.
    const double k = 4.0 / 3.0 * std::tan(M_PI / 8.0);  // a quarter turn
    // The direction decides which way round the arc goes. From (1, 0) to (0, 1) clockwise is 270
    // degrees, so the factor is 4/3 * tan(67.5 degrees), about 3.219, and the control points are
    // (1, -3.219) and (-3.219, 1). With radius 10 around (5, 5), the quarter's first one is (15,
    // 10.523).
    const struct {
        const char* name;
        engine::Vec2 centre, start, end;
        bool clockwise;
        engine::Vec2 c1, c2;
    } cases[] = {
        {"a quarter counter-clockwise", {0, 0}, {1, 0}, {0, 1}, false, {1, float(k)}, {float(k), 1}},
        {"a quarter clockwise", {0, 0}, {0, 1}, {1, 0}, true, {float(k), 1}, {1, float(k)}},
        {"off the origin, radius 10",
         {5, 5},
         {15, 5},
         {5, 15},
         false,
         {15, 5 + float(10 * k)},
         {5 + float(10 * k), 15}},
        {"three quarters the long way round",
         {0, 0},
         {1, 0},
         {0, 1},
         true,
         {1, -float(4.0 / 3.0 * std::tan(3 * M_PI / 8))},
         {-float(4.0 / 3.0 * std::tan(3 * M_PI / 8)), 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vec2 c1, c2;
        ZTUtils::ArcToBezier(c.centre, c.start, c.end, c.clockwise, c1, c2);
        EXPECT_NEAR(c1.x, c.c1.x, 1e-4);
        EXPECT_NEAR(c1.y, c.c1.y, 1e-4);
        EXPECT_NEAR(c2.x, c.c2.x, 1e-4);
        EXPECT_NEAR(c2.y, c.c2.y, 1e-4);
    }
}

TEST_F(ZTUtilsNodes, APictureFontLabelIsFittedByItsGlyphs) {
    OVImageLabelSpriteFormated* label = ZTUtilities::font_white(kOVImageLabelFiles, kOVImageLabelCenter);
    label->setTextWithSpace("1234", -2.0f, kOVImageLabelFiles, kOVImageLabelCenter);
    const engine::Size glyphs = label->getLableContenSize();
    ASSERT_GT(glyphs.width, 0.0f);
    // Were both widths equal, a fit by the content size would pass here unnoticed.
    ASSERT_NE(glyphs.width, label->getContentSize().width) << "the fixture must tell the two measures apart";
    ZTUtils::ScaleLabel(label, glyphs.width / 2);
    EXPECT_FLOAT_EQ(label->getScale(), 0.5f);
    // Each fit sets the scale afresh from the unscaled glyphs: a quarter of the height gives 0.25
    // even though the label already stands at 0.5, and the full width brings it back to 1.
    ZTUtils::ScaleLabelH(label, glyphs.height / 4);
    EXPECT_FLOAT_EQ(label->getScale(), 0.25f);
    ZTUtils::ScaleLabel(label, glyphs.width);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    // The cast gives the null this label's type, so the call reaches the form for picture fonts.
    ZTUtils::ScaleLabel(static_cast<OVImageLabelSpriteFormated*>(nullptr), 10.0f);
}

class ZTUtilsAdBackgrounds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A mode left in the store would keep SaveAdBgData from saving, so each test starts
        // without one.
        store()->remove(directkeys::kAdBackgroundMode.text);
    }
    // -1 stands for no entry, which keeps it apart from a stored 0.
    static int mode() { return store()->getInt(directkeys::kAdBackgroundMode.text, -1); }
};

TEST_F(ZTUtilsAdBackgrounds, TheCampaignNumberFollowsP) {
    // The digits after "_p" are taken up to the first other character. Without "_p" they are read
    // from the second character on, so p45 gives 45 and x7 gives 7, while abc leaves nothing to
    // read. The numbers 0 and 1 count as none and are kept as an empty text.
    const struct {
        const char* payload;
        const char* number;
    } cases[] = {
        {"fb_p23_x", "23"}, {"p45", "45"},    {"x7", "7"}, {"ab_p1", ""},
        {"_p0", ""},        {"_p12ab", "12"}, {"abc", ""}, {"_px", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        store()->remove(directkeys::kAdBackgroundMode.text);
        ZTUtils::SaveAdBgData(c.payload);
        // The default "?" would show if nothing had been stored, so an empty number here is one
        // that was really written.
        EXPECT_EQ(store()->getString(directkeys::kAdBackgroundNumber.text, "?"), c.number);
        EXPECT_EQ(mode(), 0) << "no pictures ship for it";
        EXPECT_EQ(logCount(std::string("zrlog adBgFullStr ") + c.payload), 1u);
    }
}

TEST_F(ZTUtilsAdBackgrounds, BothPicturesAreKeptByteForByteOnceAndMadeIntoSprites) {
    const std::string large = ImageBytes::jpeg(750, 1334);
    const std::string small = ImageBytes::png(600, 400);
    // The picture must hold a NUL byte, or the test could not notice a store that cuts values off
    // at the first one.
    ASSERT_NE(small.find('\0'), std::string::npos);
    // Both names are built from the campaign number, here p23, but the large picture is a jpg
    // under bg and the small one a png under shopBg.
    writeAsset("bg/ad/p23.jpg", large);
    writeAsset("shopBg/ad/p23.png", small);
    EXPECT_FALSE(ZTUtils::CreateAdBgSprite(true)) << "nothing kept yet";

    const uint64_t flushes = storeFlushes();
    ZTUtils::SaveAdBgData("fb_p23");
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(store()->getString(directkeys::kAdBackgroundLarge.text, ""), large);
    EXPECT_EQ(store()->getString(directkeys::kAdBackgroundSmall.text, ""), small);
    // Mode, number and both pictures go out with a single flush, not one for each value.
    EXPECT_EQ(storeFlushes(), flushes + 1);

    // Mode 1 is already kept, so a later campaign doesn't replace the first one.
    ZTUtils::SaveAdBgData("fb_p45");
    EXPECT_EQ(store()->getString(directkeys::kAdBackgroundNumber.text, ""), "23") << "only once";

    engine::NineSliceSprite* big = ZTUtils::CreateAdBgSprite(true);
    engine::NineSliceSprite* little = ZTUtils::CreateAdBgSprite(false);
    ASSERT_TRUE(big);
    ASSERT_TRUE(little);
    EXPECT_EQ(big->getContentSize(), engine::Size(750, 1334));
    EXPECT_EQ(little->getContentSize(), engine::Size(600, 400));

    // Emptying the small picture also stops the large one, so a large background never appears
    // without its small partner.
    store()->setString(directkeys::kAdBackgroundSmall.text, "");
    EXPECT_FALSE(ZTUtils::CreateAdBgSprite(true)) << "both pictures or none";
}

}  // namespace
