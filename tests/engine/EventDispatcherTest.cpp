/*
 * Checks which listeners hear an event and in what order, by sending taps, drags, back keys and
 * custom events through Input or the dispatcher. Listeners tied to a node follow the draw order
 * from the top down, and those with a fixed priority are asked before or after them by the sign of
 * that priority. Handlers record their calls in a list, and the order of that list is what most
 * comparisons are about. Listeners without a node are held in Subscription values, so that they
 * are gone when the case ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/CustomEvent.h"
#include "engine/events/CustomListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/Subscription.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EventDispatcherTest : public testsupport::EngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A touch listener on `node` that logs its name and claims when `claim` is set.
    TouchListener* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // Name and claim are captured by value because the handler is called long after listen()
        // has returned.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log_.push_back(name + ":began");
            return claim;
        };
        // Called just for a touch that the began handler claimed, so a listener made with claim
        // false logs "began" and nothing else.
        l->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ":ended"); };
        dispatcher()->addListenerWithSceneGraphPriority(l, node);
        return l;
    }
    std::vector<std::string> log_;
};

TEST_F(EventDispatcherTest, NodesDrawnAboveAreOfferedATouchFirstAndASwallowingClaimEndsIt) {
    Node* background = Node::create();
    Node* dialog = Node::create();
    Node* button = Node::create();
    scene()->addChild(background, 0);
    scene()->addChild(dialog, 198);
    dialog->addChild(button, 2);
    listen(background, "background", true, false);
    listen(dialog, "dialog", false, false);
    listen(button, "button", true, true);
    auto report = Input::tap(Vec2(10, 10));
    // The button is drawn above its parent dialog, and the dialog at 198 above the background at
    // 0. The button is asked first, claims and swallows, so the other two never hear of the touch.
    EXPECT_EQ(log_, std::vector<std::string>({"button:began", "button:ended"}));
    ASSERT_EQ(report.claimerNodes.size(), 1u);
    EXPECT_EQ(report.claimerNodes[0], button);

    log_.clear();
    button->setGlobalZOrder(-1.0f);  // drawn first now, so asked last
    Input::tap(Vec2(10, 10));
    // The dialog refuses, so it gets no "ended". The background claims without swallowing, which
    // lets the touch go on to the button. Both claimers then hear the end, in the order in which
    // they claimed.
    EXPECT_EQ(log_, std::vector<std::string>({"dialog:began", "background:began", "button:began",
                                              "background:ended", "button:ended"}));
}

TEST_F(EventDispatcherTest, ARefusingListenerSeesNothingMoreOfThatTouch) {
    Node* node = Node::create();
    scene()->addChild(node);
    auto* refuser = listen(node, "refuser", false, false);
    int moves = 0;
    refuser->onTouchMoved = [&](Touch*, Event*) { ++moves; };
    // The drag would bring moves, but refusing in onTouchBegan cuts the listener off from the rest
    // of the touch, so neither moves nor an end arrive.
    Input::drag(Vec2(0, 0), Vec2(50, 0));
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(log_, std::vector<std::string>({"refuser:began"}));
}

TEST_F(EventDispatcherTest, AListenerGoesWithItsNode) {
    Node* node = Node::create();
    scene()->addChild(node);
    listen(node, "node", true, true);
    // With false the node leaves the scene without clean-up: its listener stays registered and
    // works again once the node is back.
    node->removeFromParentAndCleanup(false);
    Input::tap(Vec2(1, 1));
    EXPECT_TRUE(log_.empty()) << "paused while its node is not running";
    scene()->addChild(node);
    Input::tap(Vec2(1, 1));
    // One tap gives two lines, "began" and "ended".
    EXPECT_EQ(log_.size(), 2u);
    size_t before = dispatcher()->getListenerCount();
    node->removeFromParent();  // clean-up removes it
    EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);
}

TEST_F(EventDispatcherTest, FixedPrioritiesWrapTheSceneGraphInPriorityThenRegistrationOrder) {
    Node* node = Node::create();
    scene()->addChild(node);
    listen(node, "graph", false, false);
    // Keeps the fixed listeners registered until the case ends; a Subscription dropped inside the
    // lambda would take its listener away before the tap.
    std::vector<Subscription> listeners;
    auto fixed = [&](int priority, const std::string& name) {
        auto* l = TouchListener::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            // Refusing lets the touch travel on, so that every listener in the chain gets its turn
            // to log.
            log_.push_back(name);
            return false;
        };
        listeners.push_back(listenFixed(l, priority));
    };
    // Registered out of order on purpose. Negative priorities come before the scene graph, lowest
    // first, and positive ones after it; the two listeners at 1 keep the order in which they were
    // added.
    fixed(1, "plus1a");
    fixed(-5, "minus5");
    fixed(1, "plus1b");
    fixed(-1, "minus1");
    Input::tap(Vec2());
    EXPECT_EQ(log_, std::vector<std::string>({"minus5", "minus1", "graph:began", "plus1a", "plus1b"}));
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchTakeEffectForTheNextEvent) {
    std::vector<std::string> calls;
    // Captured by reference and still null when the first handler is made; it is set below, before
    // the event is sent.
    CustomListener* second = nullptr;
    std::vector<Subscription> listeners;
    listeners.push_back(
        heldListener(dispatcher()->addCustomListener("EVENT_CLOSE_PRIZE_DIAL", [&](CustomEvent* e) {
            calls.push_back("first");
            dispatcher()->removeListener(second);
            listeners.push_back(heldListener(dispatcher()->addCustomListener(
                "EVENT_CLOSE_PRIZE_DIAL", [&](CustomEvent*) { calls.push_back("late"); })));
            EXPECT_EQ(e->getUserData(), nullptr);
        })));
    second = dispatcher()->addCustomListener("EVENT_CLOSE_PRIZE_DIAL",
                                             [&](CustomEvent*) { calls.push_back("second"); });
    dispatcher()->dispatchCustomEvent("EVENT_CLOSE_PRIZE_DIAL");
    // The two changes count at different moments. The removed listener is skipped already in the
    // running dispatch, although its turn was still to come, while the added one is not called for
    // this event.
    EXPECT_EQ(calls, std::vector<std::string>({"first"}));
    calls.clear();
    // Nothing listens under this name, so the call has to cope with finding nothing to remove.
    dispatcher()->removeCustomListeners("other");
    int values[3] = {2, 5, 9};
    listeners.push_back(
        heldListener(dispatcher()->addCustomListener("EVENT_ACHIEVE_VALUE_CHANGED", [&](CustomEvent* e) {
            // User data is a bare pointer: sender and handler must agree on its type and on the
            // number of values.
            auto* v = static_cast<int*>(e->getUserData());
            calls.push_back(std::to_string(v[0] + v[1] + v[2]));
        })));
    // Handlers run inside this call, so passing a local array is enough. The sum is 2 + 5 + 9 =
    // 16.
    dispatcher()->dispatchCustomEvent("EVENT_ACHIEVE_VALUE_CHANGED", values);
    EXPECT_EQ(calls, std::vector<std::string>({"16"}));
}

TEST_F(EventDispatcherTest, KeyboardListenerAtAFixedPriorityOutlivesSceneChanges) {
    int backs = 0;
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [&](KeyCode key, Event*) {
        if (key == KeyCode::Back)
            ++backs;
    };
    // A fixed priority ties the listener to no node, so replacing the scene does not remove it;
    // the Subscription decides how long it lives.
    const Subscription listening = listenFixed(keys, 1);
    Input::pressBack();
    Director::getInstance()->replaceScene(Scene::create());
    step();
    Input::pressBack();
    // One press before the scene change and one after it.
    EXPECT_EQ(backs, 2);
    keys->onKeyReleased(KeyCode::Back, nullptr);  // the Java back-key path passes no event
    EXPECT_EQ(backs, 3);
}

TEST_F(EventDispatcherTest, LayerTouchModeReachesItsVirtualHandlers) {
    struct TouchLayer : Layer {
        int began = 0, ended = 0;
        bool onTouchBegan(Touch*, Event*) override {
            ++began;
            return true;
        }
        void onTouchEnded(Touch* t, Event*) override {
            ++ended;
            // The start location stays at (5, 5), where the touch began, while getLocation() gives
            // the point of release.
            EXPECT_EQ(t->getStartLocation(), Vec2(5, 5));
            EXPECT_EQ(t->getLocation(), Vec2(9, 5));
        }
    };
    // Made by hand in the usual order of new, init and autorelease, as the local type needs its
    // own instance and a Layer::create() would give a plain Layer.
    auto* layer = new TouchLayer();
    layer->init();
    layer->autorelease();
    layer->setSwallowsTouches(true);
    // No listener is made here: enabling touch is enough for the overridden handlers to be called
    // once the layer is in the scene.
    layer->setTouchEnabled(true);
    scene()->addChild(layer);
    Input::drag(Vec2(5, 5), Vec2(9, 5), 2);
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->ended, 1);
}

}  // namespace
