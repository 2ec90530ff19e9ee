/*
 * Checks who hears a posted notification and when they stop hearing it. The first two tests use
 * the raw interface, where an observer is known by its target's address and the name. The others
 * use subscriptions, which end when reset, overwritten or let go by the node that holds them.
 * Those tests move nodes and scenes about with the director and step(), post after each change,
 * and compare what was heard with the centre's observer count. The centre is one shared instance.
 */
#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using engine::NotificationCenter;

namespace {

TEST(NotificationCenter, DeliversInRegistrationOrderOnceperTargetAndName) {
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // The integers serve as targets through their addresses; their values are not read.
    int a = 0, b = 0;
    center->addObserver(&a, "NOTIFICATION_COINS_NUM_CHANGE", [&](void*) { calls.push_back("a"); });
    // The target already observes this name, so this call is ignored and the first callback stays:
    // "a" is heard, "a-again" is not.
    center->addObserver(&a, "NOTIFICATION_COINS_NUM_CHANGE", [&](void*) { calls.push_back("a-again"); });
    center->addObserver(&b, "NOTIFICATION_COINS_NUM_CHANGE", [&](void* o) {
        calls.push_back("b");
        *static_cast<bool*>(o) = true;
    });
    bool flag = false;
    // The pointer reaches the observers unchanged, so b can answer the poster by writing through
    // it.
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE", &flag);
    EXPECT_EQ(calls, std::vector<std::string>({"a", "b"}));
    EXPECT_TRUE(flag);
    EXPECT_EQ(center->postCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);
    EXPECT_EQ(center->postLog().back().observersCalled, 2u);
}

TEST(NotificationCenter, RemovalAndAdditionDuringADeliveryApplyToLaterPosts) {
    NotificationCenter* center = NotificationCenter::getInstance();
    int first = 0, second = 0, late = 0;
    int calls = 0;
    center->addObserver(&first, "EVENT_CHANGE_LANGUAGE", [&](void*) {
        ++calls;
        // Changes made here in mid-delivery: second is still waiting for its turn and must be
        // skipped, while late is new and must wait for the next post. The first post therefore
        // adds 1, not 11 or 101.
        center->removeAllObservers(&second);
        center->addObserver(&late, "EVENT_CHANGE_LANGUAGE", [&](void*) { calls += 100; });
    });
    center->addObserver(&second, "EVENT_CHANGE_LANGUAGE", [&](void*) { calls += 10; });
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    EXPECT_EQ(calls, 1);
    center->removeObserver(&first, "EVENT_CHANGE_LANGUAGE");
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    // With first gone, the second post reaches late alone: 1 + 100 = 101.
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(center->observerCount("EVENT_CHANGE_LANGUAGE"), 1u);
}

// A screen that observes for as long as it is on screen: its callback touches the screen itself, so a
// delivery after it has gone would read freed memory.
struct Observing : engine::Node {
    int heard = 0;
    static Observing* make(const std::string& name) {
        auto* node = new Observing();
        node->autorelease();
        // The callback holds a bare pointer to the node, so the node must hold the subscription:
        // it then cannot outlast the object it writes to.
        node->keepUntilExit(
            NotificationCenter::getInstance()->subscribe(name, [node](void*) { ++node->heard; }));
        return node;
    }
};

class NotificationSubscriptionTest : public testsupport::EngineFixture {};

TEST_F(NotificationSubscriptionTest, AScreenStopsHearingWhenItExitsAndAfterItIsGone) {
    NotificationCenter* center = NotificationCenter::getInstance();
    Observing* dialog = Observing::make("NOTIFICATION_COINS_NUM_CHANGE");
    scene()->addChild(dialog);
    step();
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(dialog->heard, 1);

    // Keeps the node alive after its removal, so that heard can still be read and the silence is
    // due to the exit, not to destruction.
    dialog->retain();
    dialog->removeFromParent();
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(dialog->heard, 1) << "an exited screen hears nothing";
    dialog->release();
    step();
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(center->postLog().back().observersCalled, 0u);
    EXPECT_EQ(center->observerCount("NOTIFICATION_COINS_NUM_CHANGE"), 0u);

    // Never shown: the subscription ends with the node.
    Observing::make("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(center->observerCount("NOTIFICATION_COINS_NUM_CHANGE"), 1u);
    // Nothing retained the node, so the step frees it, and its subscription goes with it although
    // it was never entered or exited.
    step();
    EXPECT_EQ(center->observerCount("NOTIFICATION_COINS_NUM_CHANGE"), 0u);
}

// A listener for one showing: the screen ends it once heard, takes a new one for the next showing,
// and its exit ends whichever is still held.
TEST_F(NotificationSubscriptionTest, ANamedSubscriptionEndsWhenTheScreenSaysOrWhenItExits) {
    NotificationCenter* center = NotificationCenter::getInstance();
    // Holds the dialog through its removal below; the callback and the checks still use it then.
    engine::RefPtr<Observing> dialog = Observing::make("EVENT_CHANGE_LANGUAGE");
    scene()->addChild(dialog.get());
    step();
    int rewards = 0;
    // Each call makes a fresh subscription, independent of those before it.
    const auto listen = [&] {
        return center->subscribe("NOTIFICATION_VIDEO_REWARD", [&rewards, &dialog](void*) {
            ++rewards;
            // The callback ends the very subscription it is being called through. The delivery
            // must cope with that, and the second post must find no observer, so rewards stays at
            // 1.
            dialog->endSubscription("reward");
        });
    };
    dialog->keepUntilExit("reward", listen());
    dialog->keepUntilExit("reward", listen());
    EXPECT_EQ(center->observerCount("NOTIFICATION_VIDEO_REWARD"), 1u) << "a held name is replaced";
    EXPECT_TRUE(dialog->keepsSubscription("reward"));
    center->postNotification("NOTIFICATION_VIDEO_REWARD");
    center->postNotification("NOTIFICATION_VIDEO_REWARD");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(dialog->keepsSubscription("reward"));
    // Ending a name that is no longer held does nothing.
    dialog->endSubscription("reward");

    dialog->keepUntilExit("reward", listen());
    dialog->removeFromParent();
    EXPECT_FALSE(dialog->keepsSubscription("reward"));
    center->postNotification("NOTIFICATION_VIDEO_REWARD");
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    EXPECT_EQ(rewards, 1) << "the exit ended the named one";
    EXPECT_EQ(dialog->heard, 0) << "and the unnamed one";
}

// A scene under a pushed scene is coming back: its screens keep hearing (and so stay up to date) until
// it is popped back or goes for good.
TEST_F(NotificationSubscriptionTest, AScreenUnderAPushedSceneKeepsHearingUntilItsSceneGoes) {
    NotificationCenter* center = NotificationCenter::getInstance();
    engine::Director* director = engine::Director::getInstance();
    Observing* hall = Observing::make("NOTIFICATION_COINS_NUM_CHANGE");
    scene()->addChild(hall);
    step();
    director->pushScene(engine::Scene::create());
    step();
    // The hall has stopped running but still hears the next post, so the end of a subscription
    // cannot hang on running state alone: being covered by a pushed scene differs from leaving for
    // good.
    ASSERT_FALSE(hall->isRunning());
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(hall->heard, 1);
    director->popScene();
    step();
    ASSERT_TRUE(hall->isRunning());
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(hall->heard, 2);

    // Replacing the scene lets go of the hall; this reference keeps it readable for the last
    // check.
    engine::RefPtr<Observing> held(hall);
    director->replaceScene(engine::Scene::create());
    step();
    center->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
    EXPECT_EQ(hall->heard, 2) << "its scene was replaced";
}

TEST_F(NotificationSubscriptionTest, ASubscriptionEndedDuringADeliveryIsNotCalledLaterInIt) {
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // Declared before first because first's callback resets it. It is empty until the assignment
    // below, which has to come before the post.
    engine::Subscription second;
    engine::Subscription first = center->subscribe("EVENT_CHANGE_LANGUAGE", [&](void*) {
        calls.push_back("first");
        second.reset();
    });
    second = center->subscribe("EVENT_CHANGE_LANGUAGE", [&](void*) { calls.push_back("second"); });
    // Two subscriptions of one owner are two observers: ending one leaves the other.
    engine::Subscription third =
        center->subscribe("EVENT_CHANGE_LANGUAGE", [&](void*) { calls.push_back("third"); });
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    // second was registered when the post began, but it ended before its turn, so the delivery
    // must look again before each call rather than trust the list it started with.
    EXPECT_EQ(calls, std::vector<std::string>({"first", "third"}));
    EXPECT_FALSE(second.isActive());
    engine::Subscription moved = std::move(first);
    EXPECT_FALSE(first.isActive());
    // The move hands the observer over without ending it: moved and third remain.
    EXPECT_EQ(center->observerCount("EVENT_CHANGE_LANGUAGE"), 2u);
    // Assigning over a held subscription ends the old one, which leaves third.
    moved = engine::Subscription();
    EXPECT_EQ(center->observerCount("EVENT_CHANGE_LANGUAGE"), 1u);
}

}  // namespace
