// The shared background layer, the lock-control button and the sprite item.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTButtonSprite.h"
#include "toolkit/ZTLockCtlButton.h"

namespace {

// The pictures are registered by name and size instead of being loaded, so the expected scales
// follow from known numbers and the tests need no image files.
class ToolkitWidgets : public testsupport::GameFixture {
protected:
    static engine::Texture* picture(const std::string& name, float width, float height) {
        return engine::TextureCache::getInstance()->registerVirtual(name, engine::Size(width, height));
    }

    // The picture has to be registered before the nine-slice sprite looks it up by name, so the
    // order of these lines matters.
    ZTLockCtlButton* button() {
        picture("UI/common/anniu3.png", 200, 80);
        ZTLockCtlButton* made =
            ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/common/anniu3.png"));
        made->setPosition(300, 400);
        scene()->addChild(made);
        return made;
    }
};

TEST_F(ToolkitWidgets, BackgroundCoversTheWindowAndKeepsItsScaleForANewPicture) {
    picture("bg/bg1.jpg", 750, 1334);
    ZTBgLayer* layer = ZTBgLayer::layerWithFile("bg/bg1.jpg");
    ASSERT_NE(layer, nullptr);
    engine::Sprite* background = layer->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(layer->getChildByTag(ZTBgLayer::kBackgroundTag), background);
    EXPECT_FLOAT_EQ(background->getScale(), 1.44f);
    EXPECT_EQ(background->getPosition(), engine::Vec2(540, 960));

    engine::Texture* square = picture("bg/bg2.jpg", 500, 500);
    // The same sprite stays and only its texture changes. A 500 × 500 picture would need 1920 /
    // 500 = 3.84 to fill the window, but the scale remains at 1.44.
    layer->setBackground("bg/bg2.jpg");
    EXPECT_EQ(layer->getBackgroundTexture(), square);
    EXPECT_EQ(background->getTextureName(), "bg/bg2.jpg");
    EXPECT_FLOAT_EQ(background->getScale(), 1.44f);
    EXPECT_EQ(background->getContentSize(), engine::Size(500, 500));

    // Emptied so that the count below covers this call alone. A missing picture is logged once and
    // the previous one stays up.
    engine::Log::clear();
    layer->setBackground("bg/none.jpg");
    EXPECT_EQ(layer->getBackgroundTexture(), square);
    EXPECT_EQ(testsupport::logLinesWith("bg/none.jpg"), 1u);

    EXPECT_EQ(ZTBgLayer::layerWithFile("bg/none.jpg"), nullptr);
    // Here the height decides: 1080 / 1080 = 1 against 1920 / 480 = 4.
    EXPECT_FLOAT_EQ(ZTBgLayer::calculateFillScaleTimes(engine::Size(1080, 480)), 4.0f);
}

// The handler disables the button during the first tap, so the second tap finds it disabled and is
// not counted. The checks at 0.9 s and 1.0 s enclose the moment at which it comes back.
TEST_F(ToolkitWidgets, LockButtonShrugsOffADoubleTapAndComesBackAfterItsDelay) {
    ZTLockCtlButton* paid = button();
    EXPECT_TRUE(paid->canEnable);
    EXPECT_TRUE(paid->isActive);
    int taps = 0;
    paid->addHandler(engine::ControlEvent::TouchUpInside, [&](engine::Ref*, engine::ControlEvent) {
        ++taps;
        paid->setDisableWithReset(true, 1.0f);
    });
    tapNode(paid);
    tapNode(paid);
    EXPECT_EQ(taps, 1);
    stepFor(0.9);
    EXPECT_FALSE(paid->isEnabled());
    stepFor(0.1);
    EXPECT_TRUE(paid->isEnabled());
    tapNode(paid);
    EXPECT_EQ(taps, 2);
}

// Three ways in which the re-enable can differ: moved to a later time, cancelled, or never
// scheduled.
TEST_F(ToolkitWidgets, LockButtonReTimesCancelsAndCanStayDisabled) {
    ZTLockCtlButton* paid = button();
    paid->setDisableWithReset(true, 1.0f);
    stepFor(0.5);
    // Replaces the first timer instead of adding another. That one would have fired at 1.0 s, yet
    // the button is still disabled at 1.4 s and returns at 1.5 s, one second after this call.
    paid->setDisableWithReset(true, 1.0f);
    stepFor(0.9);
    EXPECT_FALSE(paid->isEnabled());
    stepFor(0.1);
    EXPECT_TRUE(paid->isEnabled());

    paid->setDisableWithReset(true, 1.0f);
    // Drops only the pending re-enable; the button stays disabled until someone enables it.
    paid->cancelSchedule();
    stepFor(2.0);
    EXPECT_FALSE(paid->isEnabled());

    // Enabled by hand first, so that the disabled state seen at the end must come from the next
    // call.
    paid->setEnabled(true);
    // With false as the first argument the delay plays no part: the button is disabled and no
    // return is scheduled.
    paid->setDisableWithReset(false, 1.0f);
    stepFor(2.0);
    EXPECT_FALSE(paid->isEnabled());
}

// Covers two ways to go: releasing a button that has already left the scene, and removing one that
// is still in it.
TEST_F(ToolkitWidgets, ALockButtonDestroyedWithAReEnablePendingNeverFiresIt) {
    ZTLockCtlButton* detached = button();
    // The extra reference keeps the button alive once its parent lets go, so a timer can be
    // started on a node outside the scene. The release() below gives that reference back.
    detached->retain();
    detached->removeFromParentAndCleanup(false);
    detached->setDisableWithReset(true, 0.5f);
    ASSERT_FALSE(pendingKeys(detached).empty());
    detached->release();
    stepFor(1.0);
    EXPECT_TRUE(pendingKeys(detached).empty());

    ZTLockCtlButton* attached = button();
    attached->setDisableWithReset(true, 0.5f);
    attached->removeFromParent();
    stepFor(1.0);
    EXPECT_TRUE(pendingKeys(attached).empty());
}

// Without a picture for the disabled state the item uses the normal one, the very same sprite. A
// null normal picture leaves nothing to show, and creation returns null.
TEST_F(ToolkitWidgets, SpriteItemShowsItsNormalPictureWhenDisabled) {
    picture("UI/hall/a.png", 50, 50);
    engine::Sprite* normal = engine::Sprite::create("UI/hall/a.png");
    engine::Sprite* selected = engine::Sprite::create("UI/hall/a.png");
    int activated = 0;
    ZTButtonSprite* item =
        ZTButtonSprite::createLockItem(normal, selected, [&](engine::Ref*) { ++activated; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getDisabledImage(), normal);
    item->setEnabled(false);
    EXPECT_EQ(item->getCurrentImage(), normal);
    item->setEnabled(true);
    item->activate();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(ZTButtonSprite::createLockItem(nullptr, selected, nullptr), nullptr);
}

}  // namespace
