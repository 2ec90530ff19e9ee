// The sprites that follow the accelerometer or a finger: the pour-out vessel, the shake sprite and the
// draggable sprite.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/scene/Device.h"
#include "engine/scene/Node.h"
#include "tests/support/GameFixture.h"
#include "toolkit/OVPourOutAccelerateSprite.h"
#include "toolkit/OVShakeAccelerateSprite.h"
#include "toolkit/OVTouchableSprite.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// Sends accelerometer readings and touches into the engine's Input and checks how three kinds of
// sprite turn, move and report to their delegates. The vessel acts on each reading as it arrives,
// so its tests call tilt in a loop. The shake sprite looks at the latest reading once a frame, so
// its tests call tilt once and then step frames; the tap's turn and the tip arrows need frames
// too. Small delegate structs record the calls, and the touch tests add a scaled parent on top.
class MotionSprites : public GameFixture {
protected:
    // The reading takes effect within the call: the vessel tests check the angle straight
    // afterwards, with no frame between.
    static void tilt(double x, double y = 0.0, double z = 0.0) {
        engine::Acceleration reading;
        reading.x = x;
        reading.y = y;
        reading.z = z;
        engine::Input::acceleration(reading);
    }
};

// Starts are counted rather than flagged, so that a second start for the same vessel would show.
struct PourLog : OVPourOutAccelerateSpriteDelegate {
    std::vector<float> rotations;
    int starts = 0;
    void onPourOutRotation(float rotation) override { rotations.push_back(rotation); }
    void onPourOutStart(OVPourOutAccelerateSprite*) override { ++starts; }
};

// The range is given as start angle, minimum and maximum, so the tests vary only the start, with
// -90 as the minimum throughout. The scene holds the sprite; the returned pointer is just for
// looking at it.
OVPourOutAccelerateSprite* vessel(engine::Node* on, PourLog& log, float start) {
    OVPourOutAccelerateSprite* sprite =
        OVPourOutAccelerateSprite::spriteWithFileName("common/zzgc_gj_zsjt.png");
    sprite->setDelegate(&log);
    sprite->setPourOutAngleRange(start, -90.0f, 0.0f);
    sprite->setPosition(Vec2(300, 300));
    on->addChild(sprite);
    return sprite;
}

TEST_F(MotionSprites, AVesselTurnsTwoDegreesAReadingAndPoursAtTheStepAboveItsMinimum) {
    PourLog log;
    OVPourOutAccelerateSprite* sprite = vessel(scene(), log, 0.0f);
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());
    EXPECT_TRUE(sprite->getAccelerometerStatu());
    // Each reading turns the vessel by 2 degrees whatever the strength of the tilt, so from 0 it
    // stands at -88 after 44 readings. The limit of 60 ends the loop if pouring never starts.
    for (int reading = 0; reading < 60 && log.starts == 0; ++reading) {
        tilt(-0.5);
    }
    EXPECT_EQ(log.starts, 1);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -88.0f);
    ASSERT_EQ(log.rotations.size(), 43u) << "-2 … -86 reported, the pouring step not";
    EXPECT_FLOAT_EQ(log.rotations.front(), -2.0f);
    EXPECT_FLOAT_EQ(log.rotations.back(), -86.0f);
    EXPECT_EQ(sprite->getSpritePourOutMode(), PourOutModePouring);
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    tilt(-0.5);
    EXPECT_EQ(log.starts, 1) << "the listeners are gone";
    EXPECT_FLOAT_EQ(sprite->getRotation(), -88.0f);
}

TEST_F(MotionSprites, AVesselKeepsItsTargetForARightTiltOrASmallChange) {
    PourLog log;
    OVPourOutAccelerateSprite* sprite = vessel(scene(), log, -20.0f);
    // The reading also turns the vessel one step, from -20 to -22.
    tilt(-0.1);  // asks for -30: the target moves there
    EXPECT_FLOAT_EQ(sprite->getTargetAngle(), -30.0f);
    struct Case {
        double x;
        float target;
    };
    // -0.105 and -0.095 ask for -31.5 and -28.5, within 3 degrees of the target.
    for (const Case& c : {Case{0.4, -30.0f}, Case{0.0, -30.0f}, Case{-0.105, -30.0f}, Case{-0.095, -30.0f},
                          Case{-0.12, -36.0f}}) {
        SCOPED_TRACE(c.x);
        // The rows build on each other, as the vessel keeps its angle and target. The readings
        // 0.4, 0.0 and -0.105 take it to -24, -26 and -28. At -0.095 it holds, being only 2
        // degrees from -30. Then -0.12 asks for -36, which is 6 degrees from the target: the
        // target moves and the vessel takes one more step, to -30.
        tilt(c.x);
        EXPECT_FLOAT_EQ(sprite->getTargetAngle(), c.target);
    }
    // It went on turning towards the target meanwhile: -22, -24, -26, -28, then it held within a
    // step of -30 until the target moved on.
    EXPECT_FLOAT_EQ(sprite->getRotation(), -30.0f);
    EXPECT_EQ(log.starts, 0);
}

TEST_F(MotionSprites, AVesselFromAnOddAngleStopsOneAboveItsMinimumWithoutPouring) {
    PourLog log;
    OVPourOutAccelerateSprite* sprite = vessel(scene(), log, -1.0f);
    // From -1 the angles are odd: -3, -5 and so on to -89 after 44 readings. It passes from -87 to
    // -89 without standing at -88, where the even run pours, and the remaining degree is less than
    // a step, so the other readings change nothing. The accelerometer therefore stays on.
    for (int reading = 0; reading < 80; ++reading) {
        tilt(-0.5);
    }
    EXPECT_FLOAT_EQ(sprite->getRotation(), -89.0f);
    EXPECT_EQ(log.starts, 0);
    EXPECT_TRUE(sprite->getAccelerometerStatu());
}

TEST_F(MotionSprites, ATapTurnsTheVesselToItsMinimumThenPours) {
    PourLog log;
    OVPourOutAccelerateSprite* sprite = vessel(scene(), log, -40.0f);
    const engine::Input::Report report = tapNode(sprite);
    EXPECT_TRUE(report.claimed);
    // Both inputs go off at the tap, before the turn has run, so neither a reading nor a second
    // tap can disturb it.
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    EXPECT_FALSE(sprite->isTouchEnabled());
    // |-40 - (-90)| / 100 = 0.5 s.
    stepFrames(4, 0.1f);
    EXPECT_EQ(log.starts, 0);
    EXPECT_GT(sprite->getRotation(), -90.0f);
    // This brings the time to 0.6 s, past the 0.5 s of the turn. Pouring by tap starts at exactly
    // -90, not at the -88 of a tilt.
    stepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), -90.0f);
    EXPECT_EQ(log.starts, 1);
    EXPECT_FALSE(tapNode(sprite).claimed) << "its touch listener is gone";
}

TEST_F(MotionSprites, TheVesselsArrowSwingsToFortyAndBack) {
    PourLog log;
    OVPourOutAccelerateSprite* sprite = vessel(scene(), log, 0.0f);
    // The arrow becomes a child of the vessel's parent, not of the vessel, so it is the scene's
    // count that grows.
    const size_t before = scene()->getChildrenCount();
    sprite->startAccelerateTipAction();
    ASSERT_EQ(scene()->getChildrenCount(), before + 1);
    engine::Node* arrow = scene()->getChildren().back();
    EXPECT_EQ(arrow->getLocalZOrder(), 15);
    EXPECT_EQ(arrow->getPosition(), sprite->getPosition());
    // A degree every 0.01 s: down to -40, back up to 0, and down again.
    std::vector<float> seen;
    // At a degree a frame, 40 frames lead down and 40 back up, so 100 frames hold one full swing
    // and the beginning of the next: a single -40 and a single 0.
    for (int frame = 0; frame < 100; ++frame) {
        stepFrames(1, 0.01f);
        seen.push_back(arrow->getRotation());
    }
    const auto lowest = std::min_element(seen.begin(), seen.end());
    EXPECT_FLOAT_EQ(*lowest, -40.0f);
    EXPECT_FLOAT_EQ(*std::max_element(seen.begin(), seen.end()), 0.0f);
    // A rest at either end would show up here as a difference of 0.
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(std::fabs(seen[i] - seen[i - 1]), 1.0f) << "frame " << i;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), -40.0f), 1) << "it turns back at once";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0.0f), 1);
    sprite->stopAccelerateTipAction();
    EXPECT_EQ(scene()->getChildrenCount(), before);
}

struct ShakeLog : OVShakeAccelerateSpriteDelegate {
    int shakes = 0;
    void onShake(OVShakeAccelerateSprite*) override { ++shakes; }
};

TEST_F(MotionSprites, AShakeOfOneAndAHalfGIsReportedEveryFrameUntilTheReadingChanges) {
    ShakeLog log;
    OVShakeAccelerateSprite* sprite = OVShakeAccelerateSprite::spriteWithFileName("zzgc_gj_jt_1.png");
    sprite->setDelegate(&log);
    scene()->addChild(sprite);
    EXPECT_FALSE(sprite->getAccelerometerStatu());
    // Strong enough to count as a shake, so the silence comes from the switch alone.
    tilt(2.0);
    stepFrames(2);
    EXPECT_EQ(log.shakes, 0) << "off until switched on";
    sprite->setAccelerometerEnabled(true);
    struct Case {
        double x, y, z;
        int shakes;  // over three frames
    };
    // Each axis is judged by itself and by its size without the sign: -1.5 on y counts. The length
    // of the whole reading does not matter, since 1.49 on all three axes is about 2.58 long and
    // still reports nothing.
    for (const Case& c : {Case{1.5, 0, 0, 3}, Case{0, -1.5, 0, 3}, Case{0, 0, 1.6, 3},
                          Case{1.49, -1.49, 1.49, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
        log.shakes = 0;
        tilt(c.x, c.y, c.z);
        // One reading gives three reports in three frames, because the sprite tests the value it
        // last received in every frame.
        stepFrames(3);
        EXPECT_EQ(log.shakes, c.shakes);
    }
    sprite->setAccelerometerEnabled(false);
    tilt(3.0);
    stepFrames(2);
    EXPECT_EQ(log.shakes, 0);
}

TEST_F(MotionSprites, TheShakeArrowsBobBelowTheirRestingPlaces) {
    OVShakeAccelerateSprite* sprite =
        OVShakeAccelerateSprite::spriteWithFileName("zzgc_gj_jt_1.png");  // 80 × 80
    sprite->setPosition(Vec2(200, 200));
    scene()->addChild(sprite);
    // The count is also the index of the first arrow, as the two new children follow those already
    // there.
    const size_t before = scene()->getChildrenCount();
    sprite->startAccelerateTipAction();
    ASSERT_EQ(scene()->getChildrenCount(), before + 2);
    engine::Node* left = scene()->getChildren()[before];
    engine::Node* right = scene()->getChildren()[before + 1];
    // The offsets go with the 80-point picture: 48 is 0.6 of its side and 16 is 0.2, so another
    // picture needs other numbers here.
    EXPECT_EQ(left->getPosition(), Vec2(200 - 48, 200));
    EXPECT_EQ(right->getPosition(), Vec2(200 + 48, 200 + 16));
    // A point every 0.01 s, both arrows alike, 0 to 30 below their resting places and back.
    float lowest = 0.0f;
    // One frame passes before measuring, so that the start of the movement is not held to the rule
    // of one point a frame.
    stepFrames(1, 0.01f);
    // Down 30 and up 30 takes 60 frames, so 70 include both turning points.
    for (int frame = 0; frame < 70; ++frame) {
        const float was = left->getPositionY();
        stepFrames(1, 0.01f);
        EXPECT_FLOAT_EQ(std::fabs(left->getPositionY() - was), 1.0f) << "frame " << frame;
        EXPECT_FLOAT_EQ(right->getPositionY() - left->getPositionY(), 16.0f);
        EXPECT_FLOAT_EQ(left->getPositionX(), 200 - 48);
        lowest = std::min(lowest, left->getPositionY() - 200);
        EXPECT_LE(left->getPositionY(), 200.0f);
    }
    EXPECT_FLOAT_EQ(lowest, -30.0f);
    // The shake arrows are only hidden by this, whereas the vessel's arrow leaves the scene. The
    // pointers to them therefore remain usable for the two checks.
    sprite->stopAccelerateTipAction();
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
}

// Every event arrives twice, without and with the touch. The two overloads log different words, so
// the order within a pair can be checked.
struct TouchLog : OVTouchableSpriteDelegate {
    std::vector<std::string> calls;
    void onSpriteTouchBegan(OVTouchableSprite*) override { calls.push_back("began"); }
    void onSpriteTouchMoved(OVTouchableSprite*) override { calls.push_back("moved"); }
    void onSpriteTouchEnded(OVTouchableSprite*) override { calls.push_back("ended"); }
    void onSpriteTouchBegan(OVTouchableSprite*, engine::Touch*) override { calls.push_back("began+touch"); }
    void onSpriteTouchMoved(OVTouchableSprite*, engine::Touch*) override { calls.push_back("moved+touch"); }
    void onSpriteTouchEnded(OVTouchableSprite*, engine::Touch*) override { calls.push_back("ended+touch"); }
};

// The parent is both moved and doubled in size, so a position left in world coordinates by mistake
// gives wrong numbers: the sprite's own (100, 100) is 100 + 2 × 100 = 300 in the world.
class TouchableSprites : public MotionSprites {
protected:
    void SetUp() override {
        MotionSprites::SetUp();
        picture("small.png", 30, 30);
        parent_ = engine::Node::create();
        parent_->setPosition(Vec2(100, 100));
        parent_->setScale(2.0f);
        scene()->addChild(parent_);
        sprite_ = OVTouchableSprite::create("small.png");
        sprite_->setPosition(Vec2(100, 100));  // its centre at (300, 300) in the world
        sprite_->setDelegate(&log_);
        parent_->addChild(sprite_);
    }
    // The touch is ended each time so that the next call begins a new one with the same id; the
    // answer is whether its beginning was claimed.
    bool touches(const Vec2& world) {
        const engine::Input::Report report = engine::Input::touchBegan(1, world);
        engine::Input::touchEnded(1, world);
        return report.claimed;
    }

    engine::Node* parent_ = nullptr;
    OVTouchableSprite* sprite_ = nullptr;
    TouchLog log_;
};

TEST_F(TouchableSprites, ASmallSpriteTakesTouchesInACentredFiftySquare) {
    // 50 × 50 of the sprite's space around its 30 × 30 is ±25 round its centre, doubled in the world.
    struct Case {
        Vec2 at;
        bool taken;
    };
    // In the world the square runs from 250 to 350 on both axes, so 349 and 251 are just inside,
    // 352 and 248 just outside.
    for (const Case& c : {Case{Vec2(300, 300), true}, Case{Vec2(349, 300), true}, Case{Vec2(251, 251), true},
                          Case{Vec2(352, 300), false}, Case{Vec2(300, 248), false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(touches(c.at), c.taken);
    }
    // A rect that is set replaces the centred square. It counts from the sprite's lower-left
    // corner, at 300 - 2 × 15 = 270 in the world, and so covers 270 to 290: 275 lies inside, the
    // centre does not.
    sprite_->setRect(engine::Rect(0, 0, 10, 10));  // the lower-left corner only
    EXPECT_FALSE(touches(Vec2(300, 300)));
    EXPECT_TRUE(touches(Vec2(275, 275)));
}

TEST_F(TouchableSprites, AHiddenParentOrASwitchedOffSpriteRefuses) {
    // The sprite's own visible flag stays set, so the refusal has to come from looking up through
    // its parents.
    parent_->setVisible(false);
    EXPECT_FALSE(touches(Vec2(300, 300)));
    parent_->setVisible(true);
    sprite_->setTouchEnabled(false);
    EXPECT_FALSE(touches(Vec2(300, 300)));
    EXPECT_TRUE(log_.calls.empty());
}

TEST_F(TouchableSprites, ADragMovesItByTheFingersWayInItsParent) {
    const engine::Input::Report report = drag(Vec2(300, 300), Vec2(360, 280));
    EXPECT_TRUE(report.claimed);
    // 60 and -20 in the world are 30 and -10 in the parent, scaled by 2.
    EXPECT_NEAR(sprite_->getPositionX(), 130.0f, 1e-3);
    EXPECT_NEAR(sprite_->getPositionY(), 90.0f, 1e-3);
    // Six is the least: a pair each for began, moved and ended. A drag may report several moves,
    // which is why the end is read from the back of the list.
    ASSERT_GE(log_.calls.size(), 6u);
    EXPECT_EQ(log_.calls[0], "began");
    EXPECT_EQ(log_.calls[1], "began+touch");
    EXPECT_EQ(log_.calls[2], "moved");
    EXPECT_EQ(log_.calls[3], "moved+touch");
    EXPECT_EQ(log_.calls[log_.calls.size() - 2], "ended");
    EXPECT_EQ(log_.calls.back(), "ended+touch");
    EXPECT_FALSE(sprite_->isTouched());
}

}  // namespace
