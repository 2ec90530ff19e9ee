/*
 * Drives FrameAnimation on one Sprite by stepping the engine's clock by hand and reading back the
 * texture name, size, running actions and logged errors. The fixture puts the sprite in the scene
 * before a test body runs, so an action started there advances with the following steps. Together
 * the tests cover endless looping, a finite run, a missing image and a picture dropped from the
 * cache.
 */
#include <gtest/gtest.h>

#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FrameAnimationTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rim_ = Sprite::create("UI/prize/yuan2.png");
        ASSERT_NE(rim_, nullptr);
        scene()->addChild(rim_);
    }
    Sprite* rim_ = nullptr;
};

// The prize wheel's rim alternates two pictures, 0.5 s each, forever.
TEST_F(FrameAnimationTest, ShowsFrameElapsedOverFrameTimeModuloTheCount) {
    rim_->runAction(
        FrameAnimation::create({"UI/prize/yuan2.png", "UI/prize/yuan3.png"}, 0.5f, FrameAnimation::kForever));
    // At 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5 s: frames 0, 1, 1, 0, 0, 1.
    const char* expected[] = {"UI/prize/yuan2.png", "UI/prize/yuan3.png", "UI/prize/yuan3.png",
                              "UI/prize/yuan2.png", "UI/prize/yuan2.png", "UI/prize/yuan3.png"};
    for (const char* name : expected) {
        step(0.25f);
        EXPECT_EQ(rim_->getTextureName(), name);
    }
    // Another 100 s is 100 full cycles of 2 × 0.5 s, and an endless action must still be running
    // after them.
    stepFor(100.0, 0.5f);
    EXPECT_EQ(rim_->getNumberOfRunningActions(), 1u);
}

TEST_F(FrameAnimationTest, AFiniteAnimationEndsOnItsLastFrameAndAMissingImageKeepsThePictureBefore) {
    auto* animation =
        FrameAnimation::create({"UI/prize/yuan3.png", "UI/prize/none.png", "UI/prize/yuan1.png"}, 0.1f, 2);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(errorLines(), 1u);  // the missing image, once, when the action is made
    // 3 frames × 0.1 s × 2 loops: the missing image still takes up its own slot.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    rim_->runAction(animation);
    // The first step lands at 0.1 s, already in frame 1, so frame 0 was not drawn by a step and
    // the picture still showing is the one set in SetUp.
    step(0.1f);
    EXPECT_EQ(rim_->getTextureName(), "UI/prize/yuan2.png");  // frame 1 is missing
    step(0.1f);
    EXPECT_EQ(rim_->getTextureName(), "UI/prize/yuan1.png");
    // 0.3 s is slot 3, and 3 mod 3 = 0 starts the second loop.
    step(0.1f);
    EXPECT_EQ(rim_->getTextureName(), "UI/prize/yuan3.png");
    EXPECT_EQ(rim_->getContentSize(), Size(620, 620));
    // At 0.6 s the modulo alone would give slot 6 mod 3 = 0, yuan3; a finite animation must stop
    // on its last frame instead.
    step(0.3f);
    EXPECT_EQ(rim_->getTextureName(), "UI/prize/yuan1.png");
    EXPECT_EQ(rim_->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(errorLines(), 1u);

    // An empty list and a frame time of zero leave no frame to pick, so create returns null and
    // makes no action.
    EXPECT_EQ(FrameAnimation::create({}, 0.1f), nullptr);
    EXPECT_EQ(FrameAnimation::create({"UI/prize/yuan3.png"}, 0.0f), nullptr);
}

// The frames are the pictures loaded when the animation was made: showing one looks up no file.
TEST_F(FrameAnimationTest, FramesShowThePicturesLoadedWhenTheAnimationWasMade) {
    picture("frame-a.png", 10, 10);
    picture("frame-b.png", 20, 20);
    rim_->runAction(FrameAnimation::create({"frame-a.png", "frame-b.png"}, 0.1f, 1));
    // Taken out of the cache between creation and the first step that shows it, so a lookup by
    // name at that step would miss.
    TextureCache::getInstance()->remove("frame-b.png");
    step(0.1f);
    EXPECT_EQ(rim_->getTextureName(), "frame-b.png");
    EXPECT_EQ(rim_->getContentSize(), Size(20, 20));
    EXPECT_EQ(errorLines(), 0u);
}

}  // namespace
