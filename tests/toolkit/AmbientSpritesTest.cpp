// The self-driven sprites of the backgrounds: leaves, rain, meteors, points of light, clouds and glows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "tests/support/GameFixture.h"
#include "toolkit/CloudSprite.h"
#include "toolkit/LeafSprite.h"
#include "toolkit/LightSprite.h"
#include "toolkit/MeteorSprite.h"
#include "toolkit/PointLightSprite.h"
#include "toolkit/RainSprite.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

class Ambient : public GameFixture {
protected:
    static engine::Random* random() { return engine::Random::getInstance(); }
    static engine::Size window() { return engine::Director::getInstance()->getVisibleSize(); }
    static constexpr uint32_t kHalf = 1u << 31;  // one output that makes u = 0.5
};

// Scripts every random draw, so the start, curve and duration of the fall can be computed by hand
// and compared.
TEST_F(Ambient, ALeafsFallFollowsFromItsDraws) {
    // The leaf pictures are 40 × 40.
    LeafSprite* leaf = LeafSprite::create("bgAnim/1/yezi1.png");
    ASSERT_TRUE(leaf);
    for (int n = 1; n <= 4; ++n) {
        leaf->getTextureNames().push_back("bgAnim/1/yezi" + std::to_string(n) + ".png");
    }
    // Texture 6 mod 4 = 2, scale 0.55 + 0.10, start x u = 0.5, start y u = 0.25, k = 10 + 5, move time
    // table entry 7 (0.36).
    random()->script({6, 10, kHalf, kHalf / 2, 5, 7});
    leaf->initPara(1, 0.4f, Vec2(0.12f, 0.8f), 6.0f, true);
    // Nothing left over means that initPara made at least the six scripted draws; one draw fewer
    // would shift the meaning of the values above.
    EXPECT_EQ(random()->scriptedLeft(), 0u);
    const float W = window().width, H = window().height;
    EXPECT_EQ(leaf->getTextureName(), "bgAnim/1/yezi3.png");
    EXPECT_FLOAT_EQ(leaf->getScale(), 0.65f);
    // A right-moving leaf starts 3 % of the width further left, here at 0.47 W. The height is one
    // to two leaf heights above the top: (1 + 0.25) × 40 = 50 above H.
    const Vec2 start((0.5f - 0.03f) * W, H + 1.25f * 40.0f);
    EXPECT_NEAR(leaf->getPositionX(), start.x, 1e-2);
    EXPECT_NEAR(leaf->getPositionY(), start.y, 1e-2);
    // The curve's points are relative to the start. Across, the leaf travels 0.4 + 0.002 × 15 =
    // 0.43 of the width; down, it ends at -40, one leaf height below the bottom edge.
    const Vec2 delta(W * (0.4f + 0.002f * 15), -40.0f - start.y);
    const engine::BezierConfig& path = leaf->getBezierConfig();
    EXPECT_NEAR(path.end.x, delta.x, 1e-2);
    EXPECT_NEAR(path.end.y, delta.y, 1e-2);
    EXPECT_EQ(path.control1, Vec2(0, 0));
    EXPECT_NEAR(path.control2.x, 0.12f * delta.x, 1e-2);
    EXPECT_NEAR(path.control2.y, 0.8f * delta.y, 1e-2);
    EXPECT_FLOAT_EQ(leaf->getMoveTime(), 6.36f);

    // One fall, then a pause of 1.5 to 3 s before the next.
    scene()->addChild(leaf);
    leaf->setDelaTime(0.5f);
    leaf->playAnimation();
    // Half a second of delay, then about 3 s of a 6.36 s fall, so the leaf is still on its way.
    step(0.5 + 0.01 + 3.0);
    EXPECT_LT(leaf->getPositionY(), start.y) << "falling";
    // This brings the total to 6.88 s, just past the 0.5 + 6.36 = 6.86 s at which the fall ends,
    // so the leaf has already been laid out anew with a fresh pause.
    step(3.36 + 0.01);
    EXPECT_GE(leaf->getDelayTime(), 1.5f);
    EXPECT_LT(leaf->getDelayTime(), 3.0f);
    EXPECT_GT(leaf->getPositionY(), H) << "laid out above the top edge again";
    const float restart = leaf->getPositionY();
    // Stops shortly before the pause runs out; the next step of 1 s passes its end.
    step(leaf->getDelayTime() - 0.1);
    EXPECT_FLOAT_EQ(leaf->getPositionY(), restart) << "pausing";
    step(1.0);
    EXPECT_LT(leaf->getPositionY(), restart) << "and falling again";
}

TEST_F(Ambient, ALeafWithoutPicturesKeepsItsOwnAndItsRecordedHeight) {
    LeafSprite* leaf = LeafSprite::create("bgAnim/1/yezi1.png");
    // With no names in the list there is nothing to choose from, so the picture given to create
    // stays.
    leaf->initPara(-1, 0.4f, Vec2(0.12f, 0.8f), 6.0f, true);
    EXPECT_EQ(leaf->getTextureName(), "bgAnim/1/yezi1.png");
    // A far larger picture: the leaf's places still use the 40 recorded when it was made.
    leaf->getTextureNames().push_back("bgAnim/3/guang1.png");
    // Zeros pick the only picture and put each position at the low end of its range: exactly one
    // leaf height above the top, and no random part in x.
    random()->script({0, 0, 0, 0, 0, 0});
    leaf->initPara(-1, 0.4f, Vec2(0.12f, 0.8f), 6.0f, true);
    EXPECT_EQ(leaf->getTextureName(), "bgAnim/3/guang1.png");
    EXPECT_NEAR(leaf->getPositionY(), window().height + 40.0f, 1e-2);
    EXPECT_NEAR(leaf->getPositionX(), 0.03f * window().width, 1e-2)
        << "a left-moving leaf starts 3 % further right";
    // The end point is relative, so start plus end gives the place where the fall stops: one
    // recorded height below the window.
    EXPECT_NEAR(leaf->getPositionY() + leaf->getBezierConfig().end.y, -40.0f, 1e-2);
}

TEST_F(Ambient, RainFallsAlongItsSlantAndComesInAgainAboveTheTop) {
    RainSprite* rain = RainSprite::create("bgAnim/0/rain_1.png", 30.0f);  // 4 × 60
    ASSERT_TRUE(rain);
    EXPECT_LE(rain->getSpeed(), -1600.0f);
    EXPECT_GE(rain->getSpeed(), -1800.0f);
    // The sign is forced to negative, so a positive speed still means falling.
    rain->setSpeed(600.0f);
    EXPECT_FLOAT_EQ(rain->getSpeed(), -600.0f);
    scene()->addChild(rain);
    rain->setPosition(Vec2(500, 1000));
    step();
    // One frame at 600 units a second is 10 units along the slant. At 30 degrees that is 5 to the
    // left and about 8.66 down, from (500, 1000) to about (495, 991.34).
    const float v = -600.0f / 60.0f;
    EXPECT_NEAR(rain->getPositionX(), 500 + std::sin(M_PI / 6) * v, 1e-3) << "down and to the left";
    EXPECT_NEAR(rain->getPositionY(), 1000 + std::cos(M_PI / 6) * v, 1e-3);
    // The limit is 0.51 of the picture's height below the edge, -30.6. From -29.6 one frame's fall
    // of about 8.66 crosses it, and the drop comes back at H + 30.6 with a new x and opacity.
    rain->setPosition(Vec2(500, -0.51f * 60 + 1));
    step();
    EXPECT_NEAR(rain->getPositionY(), window().height + 0.51f * 60, 1e-3) << "just above the top edge";
    EXPECT_GE(rain->getPositionX(), 0.0f);
    EXPECT_LT(rain->getPositionX(), window().width);
    EXPECT_GE(rain->getOpacity(), 80);
    EXPECT_LE(rain->getOpacity(), 120);
}

TEST_F(Ambient, AMeteorWaitsItsStartDelayThenFliesAndFadesBelowFourTenths) {
    MeteorSprite* late = MeteorSprite::create("bgAnim/4/liuxing.png", 45.0f, 6.0f);
    MeteorSprite* now = MeteorSprite::create("bgAnim/4/liuxing.png", 45.0f, 0.0f);
    ASSERT_TRUE(late && now);
    scene()->addChild(late);
    scene()->addChild(now);
    const Vec2 lateStart = late->getPosition();
    const uint8_t lateOpacity = late->getOpacity();
    EXPECT_GE(lateStart.x, 1.2f * window().width) << "right of the window";
    EXPECT_GT(lateStart.y, window().height) << "above it";
    const Vec2 nowStart = now->getPosition();
    step();
    EXPECT_LT(now->getPositionY(), nowStart.y) << "moving in its first frame";
    EXPECT_LT(now->getPositionX(), nowStart.x);
    // With the frame before it this makes about 5.92 s, just inside the 6 s delay; the further 0.2
    // s below passes it.
    step(5.9);
    EXPECT_EQ(late->getPosition(), lateStart) << "still for 6 s";
    EXPECT_EQ(late->getOpacity(), lateOpacity);
    step(0.2);
    EXPECT_NE(late->getPosition(), lateStart);

    // Just above 0.4 of the height: one frame later it is disarmed and fading, still moving.
    MeteorSprite* fading = MeteorSprite::create("bgAnim/4/liuxing.png", 45.0f, 0.0f);
    scene()->addChild(fading);
    // Placed one unit above the threshold so that a single frame's flight crosses it.
    fading->setPosition(Vec2(500, 0.4f * window().height + 1));
    step();
    EXPECT_FALSE(fading->isArmed());
    const float y = fading->getPositionY();
    step(0.2);
    EXPECT_EQ(fading->getOpacity(), 0);
    EXPECT_LT(fading->getPositionY(), y);
    // Fade 0.2 s, wait 8 to 12 s: then a new start above and right of the window.
    double waited = 0.2;
    // The count starts at the 0.2 s already spent fading, and the cap of 13 s ends the loop if the
    // meteor never arms again.
    while (!fading->isArmed() && waited < 13.0) {
        step();
        waited += 1.0 / 60;
    }
    // The 0.2 s fade plus the wait gives 8.2 to 12.2 s; the tolerance covers a little over one
    // frame of 1/60 s.
    EXPECT_GE(waited, 8.2 - 0.02);
    EXPECT_LE(waited, 12.2 + 0.02);
    EXPECT_GT(fading->getPositionY(), window().height);
    EXPECT_GE(fading->getPositionX(), 1.2f * window().width - 20.0f);
}

TEST_F(Ambient, ACloudWrapsPastTheFarEdge) {
    CloudSprite* cloud = CloudSprite::create("bgAnim/3/guang1.png");  // 300 wide
    ASSERT_TRUE(cloud);
    // The sign of the speed is dropped; the direction comes from setMoveDir alone.
    cloud->setSpeed(-60.0f);
    EXPECT_FLOAT_EQ(cloud->getSpeed(), 60.0f);
    scene()->addChild(cloud);
    const float W = window().width, half = 0.51f * 300;
    cloud->setPosition(Vec2(W + half - 0.5f, 500));
    step();
    // At 60 units a second the cloud moves 1 unit a frame, from W + 152.5 to W + 153.5. That is
    // past the limit of W + 153, yet the cloud wraps only in the next frame, so the limit is
    // tested against the position a frame starts with.
    EXPECT_NEAR(cloud->getPositionX(), W + half + 0.5f, 1e-3) << "not yet";
    step();
    // The wrapping frame sets the position to exactly -153, without adding that frame's movement.
    EXPECT_FLOAT_EQ(cloud->getPositionX(), -half) << "round again from the left";
    cloud->setMoveDir(-1);
    cloud->setPosition(Vec2(-W - half, 500));
    step();
    EXPECT_FLOAT_EQ(cloud->getPositionX(), W + half);
    cloud->setMoveDir(0);
    cloud->setPosition(Vec2(5000, 500));
    step();
    EXPECT_FLOAT_EQ(cloud->getPositionX(), 5000) << "no other direction wraps";
}

TEST_F(Ambient, APointOfLightRisesPulsesAndStartsAgainHigher) {
    PointLightSprite* light = PointLightSprite::create("bgAnim/0/dian.png", 0.0f, 7);
    ASSERT_TRUE(light);
    EXPECT_LE(light->getPositionY(), 0.0f) << "below the window";
    EXPECT_GE(light->getSpeed(), 20.0f);
    EXPECT_LE(light->getSpeed(), 30.0f);
    light->setOpacity(200);
    scene()->addChild(light);
    const float y = light->getPositionY();
    step();
    // Speed is in units per second, so one frame of 1/60 s adds a sixtieth of it.
    EXPECT_NEAR(light->getPositionY(), y + light->getSpeed() / 60.0f, 1e-3);
    // Its pulse: grow and brighten over 1 to 1.5 s, hold 2 s, fade over 1 to 2 s; then a new pulse a
    // little higher.
    step(1.5 + 2.0 + 2.0);
    EXPECT_GT(light->getOpacity(), 0) << "a new pulse began";
    EXPECT_GT(light->getPositionY(), y);
}

// The path is random, so the test checks ranges and the relations between the points rather than
// exact places.
TEST_F(Ambient, AGlowRisesAlongASwayingCurveAndStartsAgain) {
    LightSprite* glow = LightSprite::create("bgAnim/2/2_15.png");
    ASSERT_TRUE(glow);
    glow->initPara();
    const engine::BezierConfig& path = glow->getBezierConfig();
    // The end is relative to the start, so zero means the glow finishes straight above where it
    // began.
    EXPECT_EQ(path.end.x, 0.0f);
    EXPECT_GE(path.end.y, 200.0f);
    EXPECT_LE(path.end.y, 400.0f);
    EXPECT_EQ(path.control1.x, -path.control2.x) << "it sways one way, then the other";
    EXPECT_GE(std::fabs(path.control1.x), 150.0f);
    EXPECT_GE(glow->getMoveTime(), 8.0f);
    EXPECT_LE(glow->getMoveTime(), 11.0f);
    EXPECT_LE(glow->getPositionY(), 0.55f * window().height);
    scene()->addChild(glow);
    const Vec2 start = glow->getPosition();
    glow->playAnimation();
    step(0.1 + glow->getMoveTime() / 2);
    EXPECT_GT(glow->getPositionY(), start.y);
    // The two steps together exceed the move time by 0.15 s, so the rise is over and the delay
    // read next is the one chosen for the following round.
    step(glow->getMoveTime() / 2 + 0.05);
    const float pause = glow->getDelayTime();
    // The pause is one of four steps of a tenth; 0.7 is compared with a tolerance because a
    // computed float need not equal the literal.
    EXPECT_TRUE(pause == 0.4f || pause == 0.5f || pause == 0.6f || std::fabs(pause - 0.7f) < 1e-6) << pause;
}

}  // namespace
