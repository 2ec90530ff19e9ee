// Owning and weak handles to engine objects: what keeps an object alive, and what a callback that
// outlives its object reads (under the address sanitizer a read of a dead object would show).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RefPtrTest : public testsupport::EngineFixture {};

// Runs a callback from its destructor, as an action's closing step runs while its node dies.
struct Dying : Node {
    std::function<void()> onDestroy;
    ~Dying() override {
        if (onDestroy) {
            onDestroy();
        }
    }
    static Dying* make() {
        auto* node = new Dying();
        node->autorelease();
        return node;
    }
};

TEST_F(RefPtrTest, AnOwnerKeepsAFreshObjectPastTheFrameAndLetsGoOnce) {
    const uint64_t destroyed = Ref::destroyedCount();
    RefPtr<Node> owner = Node::create();
    RefPtr<Node> copy = owner;
    step();  // the pool lets go of the fresh object
    EXPECT_EQ(owner->getReferenceCount(), 2u);
    copy = nullptr;
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    // Resetting to an object that only the old one keeps alive must not lose it.
    Node* child = Node::create();
    owner->addChild(child);
    owner.reset(child);
    EXPECT_EQ(Ref::destroyedCount(), destroyed + 1);
    ASSERT_EQ(owner.get(), child);
    EXPECT_EQ(child->getParent(), nullptr);
    owner.reset();
    step();  // the pool still held the child made in this frame
    EXPECT_EQ(Ref::destroyedCount(), destroyed + 2);
}

TEST_F(RefPtrTest, AutoreleaseHandsTheReferenceToThePool) {
    const uint64_t destroyed = Ref::destroyedCount();
    RefPtr<Node> owner = Node::create();
    step();
    Node* node = owner.autorelease();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(node->getReferenceCount(), 1u) << "alive until the end of the frame";
    step();
    EXPECT_EQ(Ref::destroyedCount(), destroyed + 1);
}

TEST_F(RefPtrTest, AWeakHandleReadsEmptyOnceTheNodeIsRemovedAndItsFrameHasPassed) {
    Node* dialog = Node::create();
    scene()->addChild(dialog);
    WeakPtr<Node> weak = dialog;
    const WeakPtr<Node> copy = weak;
    int calls = 0;
    auto guarded = [weak] {
        if (Node* alive = weak.get()) {
            alive->setTag(7);
        }
    };
    step();
    guarded();
    EXPECT_EQ(dialog->getTag(), 7);

    // Closed by its own action, as a dialog closes after its animation: alive while the action runs,
    // gone once that frame has passed.
    dialog->runAction(Sequence::create(
        {Delay::create(0.1f), Call::create([&] { calls += weak.get() == dialog; }), RemoveSelf::create()}));
    stepFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(copy);
    guarded();  // does nothing
    WeakPtr<Node> moved = std::move(weak);
    EXPECT_EQ(moved.get(), nullptr);
}

TEST_F(RefPtrTest, AWeakHandleIsEmptyWhileItsObjectIsBeingDestroyed) {
    Dying* node = Dying::make();
    WeakPtr<Dying> weak = node;
    std::vector<bool> seen;
    node->onDestroy = [&] {
        seen.push_back(static_cast<bool>(weak));
        seen.push_back(static_cast<bool>(WeakPtr<Dying>(node)));  // taken during the destruction
    };
    step();
    EXPECT_EQ(seen, std::vector<bool>({false, false}));
    EXPECT_TRUE(weak.expired());
}

}  // namespace
