#include "engine/events/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::NotificationCenter;

namespace {

TEST(NotificationCenter, DeliversInRegistrationOrderOnceperTargetAndName) {
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    int a = 0, b = 0;
    center->addObserver(&a, "NOTIFICATION_COINS_NUM_CHANGE", [&](void*) { calls.push_back("a"); });
    center->addObserver(&a, "NOTIFICATION_COINS_NUM_CHANGE", [&](void*) { calls.push_back("a-again"); });
    center->addObserver(&b, "NOTIFICATION_COINS_NUM_CHANGE", [&](void* o) {
        calls.push_back("b");
        *static_cast<bool*>(o) = true;
    });
    bool flag = false;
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
        center->removeAllObservers(&second);
        center->addObserver(&late, "EVENT_CHANGE_LANGUAGE", [&](void*) { calls += 100; });
    });
    center->addObserver(&second, "EVENT_CHANGE_LANGUAGE", [&](void*) { calls += 10; });
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    EXPECT_EQ(calls, 1);
    center->removeObserver(&first, "EVENT_CHANGE_LANGUAGE");
    center->postNotification("EVENT_CHANGE_LANGUAGE");
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(center->observerCount("EVENT_CHANGE_LANGUAGE"), 1u);
}

}  // namespace
