/*
 * Steps the scene with chosen frame times and checks where actions leave their node, how long they
 * take and who owns them. An action given to runAction is held by the manager, advances with the
 * frame time while its node is running, and is released when it ends or is stopped. Composites
 * pass time on to their children, so several tests use one long frame to check that no time or
 * instant is lost at a boundary. Nodes and actions from create() are autoreleased: whatever must
 * outlive a frame without an owner is retained by the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ActionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node_ = Node::create();
        scene()->addChild(node_);
    }
    // Owned by the scene, which SetUp adds it to; the fixture holds a plain pointer.
    Node* node_ = nullptr;
};

TEST_F(ActionTest, SequenceEndsInTheFrameThatReachesItsDurationWithItsInstants) {
    // 0.3 s at 1/60 s: the eighteenth frame reaches 0.3 s.
    std::vector<uint64_t> calls;
    // frame() still gives the count of finished frames while a frame is running, so the callbacks
    // add 1 to name the frame they run in. After 17 frames 0.283 s have passed and neither has
    // run; both run in the 18th, together with the end of the move.
    node_->runAction(Sequence::create({MoveTo::create(0.3f, Vec2(300, 0)),
                                       Call::create([&] { calls.push_back(frame() + 1); }),
                                       Call::create([&] { calls.push_back(frame() + 1); })}));
    uint64_t start = frame();
    stepFrames(17);
    EXPECT_TRUE(calls.empty());
    EXPECT_LT(node_->getPositionX(), 300.0f);
    step();
    EXPECT_EQ(node_->getPosition(), Vec2(300, 0));
    EXPECT_EQ(calls, std::vector<uint64_t>({start + 18, start + 18}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionRunBetweenFramesGetsTheNextFramesWholeDt) {
    node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    EXPECT_EQ(node_->getPositionX(), 0.0f);
    // The full 0.25 s counts from the first frame on: a quarter of 100 is 25. An action that spent
    // its first frame just starting would still be at 0.
    step(0.25f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 25.0f);
}

TEST_F(ActionTest, AnActionQueuedByTheLastStepOfAnotherStartsOneFrameAfterIt) {
    // A board-like node hands queued animations out in its per-frame update.
    struct Board : Node {
        std::vector<Action*> queue;
        uint64_t handedOut = 0;
        void update(float) override {
            if (!queue.empty()) {
                Action* next = queue.front();
                queue.erase(queue.begin());
                handedOut = Director::getInstance()->getCurrentFrame();
                runAction(next);
                next->release();
            }
        }
    };
    auto* board = new Board();
    board->autorelease();
    scene()->addChild(board);
    board->scheduleUpdate();
    step();

    uint64_t lastStepFrame = 0;
    Action* b = MoveBy::create(0.1f, Vec2(0, 10));
    // The action waits in the queue across frames, so it needs a reference of its own or the
    // autorelease pool would free it. Board::update releases it after the hand-over.
    b->retain();
    board->runAction(Sequence::create({Delay::create(0.05f), Call::create([&] {
                                           lastStepFrame = Director::getInstance()->getCurrentFrame();
                                           board->queue.push_back(b);
                                       })}));
    stepFrames(3, 0.025f);  // 0.075 s: A ended in its second frame
    ASSERT_NE(lastStepFrame, 0u);
    EXPECT_EQ(board->handedOut, lastStepFrame + 1);
    // The delay of 0.05 s ends in frame 2, which queues B. Frame 3 hands it out without moving it.
    // Frame 4 gives it its first 0.025 s of 0.1 s, a quarter of 10, hence 2.5 below.
    EXPECT_EQ(board->getPositionY(), 0.0f) << "B moves only from the frame after it was handed out";
    step(0.025f);
    EXPECT_FLOAT_EQ(board->getPositionY(), 2.5f);
}

TEST_F(ActionTest, MovesStackWithWhateverElseMovesTheTarget) {
    // Two moves side by side add up, and a position set meanwhile carries the rest of a move along.
    node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node_->runAction(MoveBy::create(1.0f, Vec2(0, 40)));
    step(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(50, 20));
    // Moves apply differences, not positions worked out from a stored start. After this reset the
    // second half adds (50, 20) again; a stored start would pull the node on to (100, 40).
    node_->setPosition(Vec2(0, 0));
    step(0.5f);
    EXPECT_EQ(node_->getPosition(), Vec2(50, 20));
}

TEST_F(ActionTest, ActionsOnANodeThatIsNotRunningWaitUntilItEnters) {
    Node* detached = Node::create();
    detached->retain();  // nothing else holds it until it is added
    detached->runAction(MoveBy::create(0.5f, Vec2(50, 0)));
    step(0.25f);
    EXPECT_EQ(detached->getPositionX(), 0.0f);
    scene()->addChild(detached);
    // The 0.25 s that passed while the node was detached do not count: the move is at half of its
    // 0.5 s, which gives 25 and not 50.
    step(0.25f);
    EXPECT_FLOAT_EQ(detached->getPositionX(), 25.0f);
    detached->release();
}

TEST_F(ActionTest, LongFramesFinishEveryChildAndRoundThatFits) {
    int calls = 0;
    // One round takes 0.5 s, so the step of 1.2 s must run two rounds with their calls and put 0.2
    // s into the third: 10 + 10 + 4 = 24.
    node_->runAction(Repeat::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), Call::create([&] { ++calls; })}), 6));
    step(1.2f);  // two rounds and 0.2 s of the third
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 24.0f);
    // Far more time than the four rounds left can use. The count still stops at 6, and the node at
    // 6 × 10.
    step(10.0f);
    EXPECT_EQ(calls, 6);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesTheExcessAcrossRounds) {
    // The finger bob: by (0, 15) over 0.5, by (0, -15) over 0.5, a delay of 0.2.
    node_->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(0.5f, Vec2(0, 15)), MoveBy::create(0.5f, Vec2(0, -15)), Delay::create(0.2f)})));
    // A single frame of 3.85 s covers three rounds of 1.2 s and leaves 0.25 s, half of the upward
    // move: 7.5. If the excess were dropped at the end of a round, the bob would drift from its
    // rhythm.
    step(1.2f * 3 + 0.25f);
    EXPECT_NEAR(node_->getPositionY(), 7.5f, 1e-3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpawnClampsEachChildToItsOwnDuration) {
    node_->runAction(Spawn::create({MoveBy::create(0.2f, Vec2(20, 0)), FadeTo::create(0.4f, 55)}));
    step(0.3f);
    // The move ended at 0.2 s and holds at 20 while the fade goes on; unclamped, it would have
    // reached 30 by now.
    EXPECT_FLOAT_EQ(node_->getPositionX(), 20.0f);
    EXPECT_EQ(node_->getOpacity(), 105);  // 255 - 200 × 0.75, truncated
    step(0.1f);
    EXPECT_EQ(node_->getOpacity(), 55);
}

TEST_F(ActionTest, StopByTagCallsStopAndOnlyTheFirstMatch) {
    struct Shake : MoveBy {
        int stops = 0;
        void stop() override {
            ++stops;
            MoveBy::stop();
        }
    };
    // Created with new, it starts with a reference that belongs to the test, so the stop count can
    // still be read after the manager has let go. The release at the end gives that reference
    // back.
    auto* a = new Shake();  // kept by the test: the manager releases it when it stops
    a->init(1.0f, Vec2(10, 0));
    a->setTag(10);
    auto* b = MoveBy::create(1.0f, Vec2(0, 10));
    b->setTag(10);
    node_->runAction(a);
    node_->runAction(b);
    step(0.5f);
    // Both actions carry tag 10; the one started first is stopped and the other keeps running.
    node_->stopActionByTag(10);
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node_->getActionByTag(10), b);
    node_->stopAllActions();
    EXPECT_EQ(a->stops, 1) << "stop runs exactly once";
    a->release();
}

TEST_F(ActionTest, RemoveSelfInASequenceSkipsTheInstantsAfterIt) {
    int after = 0;
    // Counted before the victim exists, so an equal count afterwards proves that it was freed and
    // not merely detached.
    size_t liveBefore = Node::liveCount();
    Node* victim = Node::create();
    scene()->addChild(victim);
    victim->runAction(
        Sequence::create({Delay::create(0.1f), RemoveSelf::create(), Call::create([&] { ++after; })}));
    EXPECT_EQ(victim->getParent(), scene());
    step(0.2f);  // the removal drops the last reference: the node dies within this frame
    // The removal takes the target away in the middle of the sequence, so the instants behind it
    // must not run on a dead node.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);  // the fixture's own node
    EXPECT_EQ(Node::liveCount(), liveBefore) << "the removed node was released";
}

TEST_F(ActionTest, ZeroDurationFinishesInTheFirstFrameAndEasingShapesProgress) {
    node_->runAction(MoveTo::create(0.0f, Vec2(5, 5)));
    // With no duration and no frame time, progress cannot be had by dividing one by the other; the
    // action must still end on its target.
    step(0.0f);
    EXPECT_EQ(node_->getPosition(), Vec2(5, 5));

    Node* eased = Node::create();
    scene()->addChild(eased);
    eased->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), 3.0f));
    step(0.5f);
    // An ease-in of rate 3 cubes the progress: half the time gives 0.125 of the 100.
    EXPECT_NEAR(eased->getPositionX(), 12.5f, 1e-4);  // 0.5^3
    step(0.5f);
    EXPECT_FLOAT_EQ(eased->getPositionX(), 100.0f);
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndEndsOnTheTarget) {
    node_->setRotation(350.0f);
    // From 350 to 10 the short way is 20 degrees forward, so the halfway point is 360. The end
    // reads 10, not 370.
    node_->runAction(RotateTo::create(0.2f, 10.0f));
    step(0.1f);
    EXPECT_NEAR(node_->getRotation(), 360.0f, 1e-3);
    step(0.1f);
    EXPECT_FLOAT_EQ(node_->getRotation(), 10.0f);
}

TEST_F(ActionTest, ReverseAndCloneOfComposites) {
    Action* forward = Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), ScaleBy::create(0.1f, 2.0f)});
    // The reverse runs the children backwards in opposite order: the scale is undone first, then
    // the move. Started where the forward run ended, it brings the node back to scale 1 and x 0.
    Action* back = forward->reverse();
    ASSERT_NE(back, nullptr);
    back->retain();  // run only after a frame has drained the autorelease pool
    // Runs a copy, so the reverse is shown to depend neither on the original having run nor on the
    // copy.
    node_->runAction(forward->clone());
    step(0.2f);
    EXPECT_FLOAT_EQ(node_->getScale(), 2.0f);
    node_->runAction(back);
    back->release();
    step(0.2f);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 0.0f);
    // A move to an absolute place does not know where it came from, so it has no reverse; callers
    // must expect null.
    EXPECT_EQ(MoveTo::create(1.0f, Vec2())->reverse(), nullptr);
}

TEST_F(ActionTest, JumpByRisesAndLandsExactly) {
    node_->runAction(JumpBy::create(0.6f, Vec2(0, 0), 40.0f, 1));
    step(0.3f);
    // A single jump with no offset peaks at its full height at half time. The landing is compared
    // exactly, so no rounding error may be left behind.
    EXPECT_NEAR(node_->getPositionY(), 40.0f, 1e-3);
    step(0.3f);
    EXPECT_EQ(node_->getPositionY(), 0.0f);
}

}  // namespace
