/*
 * Checks a single cell of the board through its sprites: which digit picture, frame, material or
 * icon it shows as its state changes. The fixture starts a normal game first, and each test then
 * creates its own cubes. Cubes whose animations matter are added to the scene and stepped to
 * chosen moments, while the others are read straight after the call.
 */
#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/NumberCube.h"
#include "tests/support/GameFixture.h"

// A player past the tutorial at the start of a normal game.
class NumberCubeTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        startNormalGame();
    }
    NumberCube* onScene(NumberCube* cube) {
        scene()->addChild(cube);
        return cube;
    }
};

TEST_F(NumberCubeTest, DyingHidesTheFramesAtOnceAndShowsTheDeadDigitAfterTheSpin) {
    NumberCube* cube = onScene(NumberCube::create(5, 0, 2, 3));
    EXPECT_EQ(cube->getDigitSprite()->getTextureName(), "kolibo/nums/5.png");
    cube->showSelect(true);
    // Both frames are switched on and the hint animation has run a step before the cube dies, so
    // the checks below have something to see hidden and reset.
    cube->showHintAni();
    step();
    cube->setEnabled(false, true);
    EXPECT_FALSE(cube->isEnabled());
    EXPECT_FALSE(cube->getSelectSprite()->isVisible());
    EXPECT_FALSE(cube->getHintFrame()->isVisible());
    EXPECT_EQ(cube->getHintFrame()->getOpacity(), 255);
    stepFor(0.25);
    // The picture changes during the spin: still the live digit at 0.25 s, the w_ one at 0.35 s.
    // By 0.75 s the digit rests at scale 0.6 with no rotation left.
    EXPECT_EQ(cube->getDigitSprite()->getTextureName(), "kolibo/nums/5.png");
    stepFor(0.1);
    EXPECT_EQ(cube->getDigitSprite()->getTextureName(), "kolibo/nums/w_5.png");
    stepFor(0.4);
    EXPECT_EQ(cube->getDigitSprite()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(cube->getDigitSprite()->getScale(), 0.6f);
    EXPECT_EQ(cube->getDigitSprite()->getRotation(), 0.0f);
    // Dying again changes nothing.
    cube->showSelect(true);
    cube->setEnabled(false, true);
    // The select frame shown again survives, so a second call on a dead cube neither hides the
    // frames nor starts another spin.
    EXPECT_TRUE(cube->getSelectSprite()->isVisible());
    EXPECT_EQ(cube->getDigitSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(NumberCubeTest, MaterialsAndDigits) {
    data()->setBlockMatID(7);
    // Columns: the material passed in, the one reported, and whether it is fixed. 0 and -1 both
    // fall back to the block material 7 set above, while 5 is kept as the cube's own.
    const int cases[][3] = {{0, 0, 0}, {5, 5, 1}, {-1, 7, 0}};
    for (const auto& c : cases) {
        NumberCube* cube = NumberCube::create(3, c[0], 0, 0);
        EXPECT_EQ(cube->getMaterial(), c[1]) << c[0];
        EXPECT_EQ(cube->hasFixedMaterial(), c[2] == 1) << c[0];
    }
    NumberCube* cube = NumberCube::create(3, 0, 0, 0);
    EXPECT_EQ(cube->getContentSize(), engine::Size(72.666664f, 72.5f));
    // 0 and 10 lie just outside the digits 1 to 9, so the picture stays at 3. The scale of 2 is
    // set first to show that the call still puts it back to 0.6.
    for (int digit : {0, 10}) {
        cube->getDigitSprite()->setScale(2.0f);
        cube->setNumber(digit);
        EXPECT_EQ(cube->getDigitSprite()->getTextureName(), "kolibo/nums/3.png");
        EXPECT_FLOAT_EQ(cube->getDigitSprite()->getScale(), 0.6f);
    }
    EXPECT_EQ(NumberCube::getCubeNumPath(9, false), "kolibo/nums/w_9.png");
}

TEST_F(NumberCubeTest, ACollectItemShowsItsIconOnlyInLeafAndBubbleGames) {
    const struct {
        GameCollectType collect;
        bool icon;
        int z;
    } cases[] = {{kCollectLeaves, true, 40},
                 {kCollectBubbles, true, 60},
                 {kCollectFlowers, false, 0},
                 {kCollectNone, false, 0}};
    for (const auto& c : cases) {
        // Set before setCubeType, because the icon and its order depend on the game's collect
        // type: 40 for leaves, 60 for bubbles, no icon otherwise.
        model()->setCollectType(c.collect);
        NumberCube* cube = NumberCube::create(4, 0, 1, 1);
        cube->setCubeType(kCubeCollectItem);
        ASSERT_EQ(cube->getChallengeAni() != nullptr, c.icon) << c.collect;
        if (c.icon) {
            EXPECT_EQ(cube->getChallengeAni()->getLocalZOrder(), c.z);
            EXPECT_FLOAT_EQ(cube->getChallengeAni()->getScale(), 0.65f);
            cube->setCubeType(kCubePlain);
            EXPECT_EQ(cube->getChallengeAni(), nullptr);
        }
    }
}

TEST_F(NumberCubeTest, TheShakeReturnsTheDigitToTheCentre) {
    NumberCube* cube = onScene(NumberCube::create(2, 0, 0, 0));
    cube->doShakeAni();
    stepFor(0.06);
    // The centre is 72.666664 / 2, about 36.33. The digit is right of it at 0.06 s and exactly
    // back by 0.26 s.
    EXPECT_GT(cube->getDigitSprite()->getPositionX(), 72.666664f / 2);
    stepFor(0.2);
    EXPECT_FLOAT_EQ(cube->getDigitSprite()->getPositionX(), 72.666664f / 2);
}
