// The toolkit's own interval actions: the accelerating move and the arc.

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/GameFixture.h"
#include "toolkit/AccMove.h"
#include "toolkit/ArcBy.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// The tests start an action on a node, advance time with stepFrames(count, seconds per frame) and
// compare positions, so one action can be checked under different frame lengths.
class CustomActions : public GameFixture {
protected:
    // A node under a parent placed at `parentAt`, the node at `at` in it.
    engine::Node* nodeUnder(const Vec2& parentAt, const Vec2& at) {
        engine::Node* parent = engine::Node::create();
        parent->setPosition(parentAt);
        scene()->addChild(parent);
        engine::Node* node = engine::Node::create();
        node->setPosition(at);
        parent->addChild(node);
        return node;
    }
    // A node's position is in its parent's coordinates, so the parent does the conversion; the
    // node must have one, as getParent() is used at once.
    static Vec2 world(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CustomActions, AnAcceleratedMoveCoversTheSquareOfItsProgressUnderAnyFrames) {
    struct Case {
        float frame;
        int frames;  // frames to a checked moment
        float progress;
    };
    // Frames of 0.25 s land exactly on the end of the 1 s move, while frames of 0.3 s step over
    // it, from 0.9 to 1.2, so the last one has to stop at the destination.
    for (const Case& c :
         {Case{0.25f, 1, 0.25f}, Case{0.25f, 2, 0.5f}, Case{0.3f, 1, 0.3f}, Case{0.3f, 3, 0.9f}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frame << " s");
        // The parent is moved so that world and parent coordinates differ.
        engine::Node* node = nodeUnder(Vec2(30, -20), Vec2(-30, 20));
        // The parent's (30, -20) and the node's (-30, 20) cancel out, so the world destination
        // (100, 40) is also the whole distance and can be scaled directly below.
        ASSERT_EQ(world(node), Vec2(0, 0));
        node->runAction(AccMove::create(1.0f, Vec2(100, 40)));
        stepFrames(c.frames, c.frame);
        // After two frames of 0.25 s the progress is 0.5 and the expected point is (100, 40) *
        // 0.25 = (25, 10).
        expectNear(world(node), Vec2(100, 40) * (c.progress * c.progress), 1e-2f);
        stepFrames(10, c.frame);
        expectNear(world(node), Vec2(100, 40), 1e-2f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        node->getParent()->removeFromParent();
    }
}

TEST_F(CustomActions, AnAcceleratedMoveToItsStartStaysAndAParallelMoveAddsUp) {
    engine::Node* still = nodeUnder(Vec2(10, 10), Vec2(5, 5));
    // (10, 10) + (5, 5) is already (15, 15) in the world, so the distance is zero and the position
    // has to stay exactly equal, without a tolerance.
    still->runAction(AccMove::create(0.5f, Vec2(15, 15)));
    stepFrames(3, 0.25f);
    EXPECT_EQ(still->getPosition(), Vec2(5, 5));

    engine::Node* both = nodeUnder(Vec2(0, 0), Vec2(0, 0));
    // Both actions change the same position in the same frame, so each has to add its own step;
    // setting an absolute position would wipe out the other's. At half time x is 100 * 0.25 = 25
    // and y is 50 * 0.5 = 25.
    both->runAction(engine::Spawn::create(
        {AccMove::create(1.0f, Vec2(100, 0)), engine::MoveBy::create(1.0f, Vec2(0, 50))}));
    stepFrames(2, 0.25f);
    expectNear(both->getPosition(), Vec2(25, 25), 1e-2f);
    stepFrames(2, 0.25f);
    expectNear(both->getPosition(), Vec2(100, 50), 1e-2f);
}

TEST_F(CustomActions, AnArcRunsRoundItsCentre) {
    const Vec2 K(200, 300);
    engine::Node* full = nodeUnder(Vec2(0, 0), K + Vec2(100, 0));
    full->runAction(ArcBy::create(1.0f, K, 360.0f, false));
    // Half of 360 degrees puts the node opposite its start, and the second half brings it back to
    // where it began.
    stepFrames(2, 0.25f);
    expectNear(full->getPosition(), K + Vec2(-100, 0), 1e-2f);
    stepFrames(2, 0.25f);
    expectNear(full->getPosition(), K + Vec2(100, 0), 1e-2f);

    for (bool turn : {false, true}) {
        SCOPED_TRACE(turn ? "turning" : "not turning");
        engine::Node* quarter = nodeUnder(Vec2(0, 0), K + Vec2(100, 0));
        quarter->runAction(ArcBy::create(1.0f, K, 90.0f, turn));
        stepFrames(1, 0.5f);
        expectNear(quarter->getPosition(), K + Vec2(70.71f, 70.71f), 1e-2f);
        // The arc's angle counts towards growing y and the node's rotation the other way, so 45
        // degrees of arc give -45 here.
        EXPECT_FLOAT_EQ(quarter->getRotation(), turn ? -45.0f : 0.0f);
        stepFrames(1, 0.5f);
        expectNear(quarter->getPosition(), K + Vec2(0, 100), 1e-2f);
        EXPECT_FLOAT_EQ(quarter->getRotation(), turn ? -90.0f : 0.0f);
    }
}

TEST_F(CustomActions, ATurningArcIsCarriedByAMoveBesideIt) {
    const Vec2 K(0, 0);
    engine::Node* node = nodeUnder(Vec2(0, 0), Vec2(100, 0));
    // The move runs first each frame; the arc then takes up what it moved.
    node->runAction(engine::Spawn::create(
        {engine::MoveBy::create(1.0f, Vec2(0, 40)), ArcBy::create(1.0f, K, 180.0f, true)}));
    stepFrames(4, 0.25f);
    // Each frame the accumulated start gains the move's 10 points and is turned round K: the end is
    // the start plus the whole move, turned by 180 degrees.
    expectNear(node->getPosition(), Vec2(-100, -40), 1e-2f);
    EXPECT_FLOAT_EQ(node->getRotation(), -180.0f);
}

TEST_F(CustomActions, ClonesCopyEveryField) {
    // The values are non-zero and the flag further down is true, so a field that clone() left at
    // zero or false would show.
    engine::RefPtr<AccMove> move = AccMove::create(0.7f, Vec2(3, 4));
    engine::RefPtr<AccMove> moveCopy = move->clone();
    EXPECT_FLOAT_EQ(moveCopy->getDuration(), 0.7f);
    EXPECT_EQ(moveCopy->getDestination(), Vec2(3, 4));
    EXPECT_NE(moveCopy.get(), move.get());

    engine::RefPtr<ArcBy> arc = ArcBy::create(1.5f, Vec2(7, 8), -45.0f, true);
    engine::RefPtr<ArcBy> arcCopy = arc->clone();
    EXPECT_FLOAT_EQ(arcCopy->getDuration(), 1.5f);
    EXPECT_EQ(arcCopy->getCentre(), Vec2(7, 8));
    EXPECT_FLOAT_EQ(arcCopy->getAngle(), -45.0f);
    EXPECT_TRUE(arcCopy->turnsWithArc());
}

}  // namespace
