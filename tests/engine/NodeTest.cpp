/*
 * Exercises the scene tree: child order, life-cycle hooks, timers across removal, transforms,
 * opacity and colour cascades, and the draw order. Nodes are built detached and, where hooks,
 * timers or drawing matter, hung under the fixture's running scene and moved on with step(). Small
 * node types defined here override hooks or removal, so that the order and routing of the engine's
 * virtual calls become visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class NodeTest : public testsupport::EngineFixture {};

// Records its life-cycle hooks into a shared log.
struct Probe : Node {
    std::vector<std::string>* log = nullptr;
    std::string id;
    // The caller owns the log, which must outlive the hooks: they write through the pointer
    // unchecked. The node itself is autoreleased, so it needs a parent or a retain() to last.
    static Probe* make(std::vector<std::string>* log, const std::string& id) {
        auto* p = new Probe();
        p->log = log;
        p->id = id;
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // The base call enters the children, so logging after it puts a child's line before its
        // parent's.
        Node::onEnter();
        log->push_back(id + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        log->push_back(id + ":entered");
    }
    void onExitTransitionDidStart() override {
        // On the way out the line is logged before the base call passes the hook to the children,
        // so the parent comes first.
        log->push_back(id + ":exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        log->push_back(id + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        log->push_back(id + ":cleanup");
        Node::cleanup();
    }
};

TEST_F(NodeTest, ChildrenAreOrderedByLocalZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 10);
    parent->addChild(b, 0);
    parent->addChild(c, 1, "c");
    // b has the lowest z; a and c share z 1 and keep their order of arrival.
    EXPECT_EQ(parent->getChildren(), std::vector<Node*>({b, a, c}));
    parent->reorderChild(a, 1);  // a new arrival stamp moves it behind c
    EXPECT_EQ(parent->getChildren(), std::vector<Node*>({b, c, a}));
    EXPECT_EQ(parent->getChildByTag(10), a);
    EXPECT_EQ(parent->getChildByName("c"), c);
    parent->addChild(a);  // already has a parent: refused with one assertion line
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(logCount("Node::addChild: the child already has a parent"), 1u);
}

TEST_F(NodeTest, HooksRunInOrderWhenAddingAndRemovingRunningChildren) {
    std::vector<std::string> log;
    Probe* parent = Probe::make(&log, "p");
    parent->addChild(Probe::make(&log, "c"));
    scene()->addChild(parent);
    EXPECT_EQ(log, std::vector<std::string>({"c:enter", "p:enter", "c:entered", "p:entered"}));
    log.clear();
    scene()->removeChild(parent);
    // Each hook runs through the whole subtree before the next begins, so the child has exited
    // before the parent is cleaned up.
    EXPECT_EQ(log, std::vector<std::string>(
                       {"p:exitStart", "c:exitStart", "p:exit", "c:exit", "p:cleanup", "c:cleanup"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsTimersAndActionsForReentry) {
    Node* node = Node::create();
    // Removal drops the parent's reference; this one keeps the node alive between its stays in the
    // scene.
    node->retain();
    int calls = 0;
    scene()->addChild(node);
    node->schedule([&](float) { ++calls; }, "tick");
    step();
    EXPECT_EQ(calls, 1);
    // Without clean-up the timer is kept but does not fire while the node is out of the scene, so
    // the next step leaves the count at 1.
    node->removeFromParentAndCleanup(false);
    step();
    EXPECT_EQ(calls, 1);
    scene()->addChild(node);
    step();
    EXPECT_EQ(calls, 2);
    node->removeFromParent();  // with clean-up: the timer is gone
    scene()->addChild(node);
    step();
    EXPECT_EQ(calls, 2);
    node->removeFromParent();
    node->release();
}

TEST_F(NodeTest, EveryRemovalWithCleanupGoesThroughTheVirtualRemoveFromParent) {
    // Taking this node out by its tag must still take out its companion, which happens just if
    // removeChildByTag() calls the override rather than detaching the child directly.
    struct WithCompanion : Node {
        Node* companion = nullptr;
        void removeFromParent() override {
            if (companion) {
                companion->removeFromParent();
            }
            Node::removeFromParent();
        }
    };
    auto* layer = new WithCompanion();
    layer->autorelease();
    Node* bg = Node::create();
    layer->companion = bg;
    scene()->addChild(bg);
    scene()->addChild(layer, 0, 7);
    scene()->removeChildByTag(7);
    EXPECT_EQ(bg->getParent(), nullptr);
}

TEST_F(NodeTest, TransformsFollowAnchorScaleRotationAndParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);
    // The anchor is the centre, so the box starts at 10 - 20 = -10 and 10 - 10 = 0.
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));
    Rect world = child->getWorldBoundingBox();
    // Through the parent's scale of 2 and its offset: -10 × 2 + 100 = 80, 0 × 2 + 200 = 200, and
    // the size doubles to 80 × 40.
    EXPECT_EQ(world, Rect(80, 200, 80, 40));
    // The AR form measures from the anchor: 10 × 2 + 100 = 120 and 10 × 2 + 200 = 220. The plain
    // form below measures from the bottom-left corner, so the same point is (20, 10), half the
    // size.
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2()).fuzzyEquals(Vec2(120, 220), 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpace(Vec2(120, 220)).fuzzyEquals(Vec2(20, 10), 1e-4f));

    child->setRotation(90.0f);  // clockwise
    Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20.0f, 1e-4);
    EXPECT_NEAR(turned.size.height, 40.0f, 1e-4);
    // The point lies 20 to the right of the anchor. A clockwise quarter turn puts it 20 below, and
    // the parent's scale makes that 40: 220 - 40 = 180.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(40, 10)).fuzzyEquals(Vec2(120, 180), 1e-3f))
        << "the right edge turns downwards";

    Layer* layer = Layer::create();  // layers place their bottom-left corner
    layer->setContentSize(Size(100, 50));
    layer->setPosition(5, 5);
    EXPECT_EQ(layer->getBoundingBox(), Rect(5, 5, 100, 50));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereSwitchedOn) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(0);
    child->setOpacity(180);
    EXPECT_EQ(child->getDisplayedOpacity(), 180) << "children keep their own opacity by default";
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    // Integer arithmetic: 180 × 128 / 255 is 90.35, cut to 90.
    EXPECT_EQ(child->getDisplayedOpacity(), 180 * 128 / 255);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 255));
}

TEST_F(NodeTest, VisitSkipsHiddenSubtreesAndDrawsByZThenGlobalZ) {
    Node* back = Node::create();
    Node* front = Node::create();
    Node* hidden = Node::create();
    Node* underHidden = Node::create();
    Node* onTop = Node::create();
    scene()->addChild(front, 1);
    scene()->addChild(back, -1);
    scene()->addChild(hidden);
    hidden->addChild(underHidden);
    hidden->setVisible(false);
    back->addChild(onTop);
    onTop->setGlobalZOrder(5.0f);
    // The draw order is read after a frame has been run.
    step();
    const auto& order = Director::getInstance()->getDrawOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], back);
    // A parent is drawn between its children with negative z and the others, so the scene comes
    // after back. onTop would follow its parent back, but its global z of 5 moves it behind all
    // nodes at global z 0.
    EXPECT_EQ(order[1], scene());
    EXPECT_EQ(order[2], front);
    EXPECT_EQ(order[3], onTop);
    // Frame 0 stands for a node that has not been drawn; hiding the parent is enough to keep it
    // so.
    EXPECT_EQ(underHidden->getLastDrawnFrame(), 0u);
    EXPECT_EQ(front->getLastDrawnFrame(), frame());
}

TEST_F(NodeTest, ChildAddedByAChildsEnterHookIsEnteredToo) {
    struct Spawner : Node {
        void onEnter() override {
            Node::onEnter();
            if (getParent() && getParent()->getChildrenCount() < 3) {
                // The new sibling has the lower z and sorts ahead of the spawner while root is
                // still entering its children. A plain walk by index over the live list could miss
                // it. The spawner sees one child on entry and adds one, so root ends with two.
                getParent()->addChild(Node::create(), -5);
            }
        }
    };
    Node* root = Node::create();
    auto* spawner = new Spawner();
    spawner->autorelease();
    root->addChild(spawner);
    scene()->addChild(root);
    for (Node* child : root->getChildren()) {
        EXPECT_TRUE(child->isRunning());
    }
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

}  // namespace
