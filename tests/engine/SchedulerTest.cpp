#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/support/EngineFixture.h"

using engine::Director;
using engine::Scheduler;

namespace {

// A target that is not a node: like a node, what was scheduled on it ends when it goes.
struct Owner {
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }
};

class SchedulerTest : public testsupport::EngineFixture {
protected:
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
    // The fixture's target goes with the case, before the teardown looks for what is left.
    void TearDown() override {
        scheduler()->unscheduleAllForTarget(&owner_);
        EngineFixture::TearDown();
    }
    Owner owner_;
};

TEST_F(SchedulerTest, OneShotRunsInTheFrameThatReachesItsDelayAndOnlyOnce) {
    // Six frames of 1/60 s reach 0.1 s within the time tolerance.
    std::vector<uint64_t> fired;
    scheduler()->scheduleOnce([&](float) { fired.push_back(frame() + 1); }, &owner_, 0.1f,
                              "HANDLE_EXIT_LAYER");
    uint64_t start = frame();
    stepFrames(5);
    EXPECT_TRUE(fired.empty());
    step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], start + 6);
    EXPECT_FALSE(scheduler()->isScheduled("HANDLE_EXIT_LAYER", &owner_));
    step(10.0f);  // a long frame never fires a one-shot twice
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SchedulerTest, ZeroDelayMeansNextFrameNeverInsideTheCall) {
    int calls = 0;
    scheduler()->scheduleOnce([&](float) { ++calls; }, &owner_, 0.0f, "next");
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ReschedulingAPendingKeyReplacesAndRetimesIt) {
    std::vector<int> fired;
    scheduler()->scheduleOnce([&](float) { fired.push_back(1); }, &owner_, 0.1f, "key");
    stepFrames(3);
    scheduler()->scheduleOnce([&](float) { fired.push_back(2); }, &owner_, 0.1f, "key");
    stepFrames(5);
    EXPECT_TRUE(fired.empty()) << "the first timer must not fire at its old time";
    step();
    EXPECT_EQ(fired, std::vector<int>({2}));
    stepFrames(20);
    EXPECT_EQ(fired, std::vector<int>({2}));
}

TEST_F(SchedulerTest, RepeatingTimerCarriesTheExcessAndFiresOncePerWholeInterval) {
    int calls = 0;
    scheduler()->schedule([&](float) { ++calls; }, &owner_, 1.0f, Scheduler::kRepeatForever, 0.0f, false,
                          "tick");
    step(0.5f);  // first firing at the delay (0)
    EXPECT_EQ(calls, 1);
    step(2.7f);  // 0.5 + 2.7 = 3.2: three more whole intervals
    EXPECT_EQ(calls, 4);
    step(0.8f);  // the carried 0.2 + 0.8 reaches the next interval
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, RepeatCountsExtraFiringsAndIntervalZeroFiresOncePerFrame) {
    int limited = 0;
    int everyFrame = 0;
    std::vector<float> dts;
    scheduler()->schedule([&](float) { ++limited; }, &owner_, 0.05f, 14, 0.0f, false, "_preloadSoundEffect");
    scheduler()->schedule(
        [&](float dt) {
            ++everyFrame;
            dts.push_back(dt);
        },
        &owner_, 0.0f, Scheduler::kRepeatForever, 0.0f, false, "global");
    stepFrames(60);
    EXPECT_EQ(limited, 15);  // the fifteenth firing (repeat 14) removes it
    EXPECT_FALSE(scheduler()->isScheduled("_preloadSoundEffect", &owner_));
    EXPECT_EQ(everyFrame, 60);
    step(0.4f);
    EXPECT_EQ(everyFrame, 61);
    EXPECT_FLOAT_EQ(dts.back(), 0.4f);  // an interval-0 timer receives the frame's dt
}

TEST_F(SchedulerTest, UnscheduledInsideAFiringNeverFiresAgainInThatFrame) {
    int a = 0;
    int b = 0;
    scheduler()->schedule(
        [&](float) {
            ++a;
            scheduler()->unschedule("b", &owner_);
        },
        &owner_, 0.0f, false, "a");
    scheduler()->schedule([&](float) { ++b; }, &owner_, 0.0f, false, "b");
    step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

// The firing callback is not copied: the timer it belongs to must stay whole while the callback
// replaces it, and the captures must still be there after that.
TEST_F(SchedulerTest, ACallbackThatReplacesItsOwnTimerRunsToItsEnd) {
    std::vector<std::string> seen;
    const std::string text(64, 'a');  // too large to live inside the callback object
    scheduler()->schedule(
        [&, text](float) {
            scheduler()->schedule([&](float) { seen.push_back("replacement"); }, &owner_, 0.0f, false,
                                  "self");
            seen.push_back(text);
        },
        &owner_, 0.0f, false, "self");
    step();
    step();
    EXPECT_EQ(seen, (std::vector<std::string>{text, "replacement"}));
}

TEST_F(SchedulerTest, WhatAFrameRegistersStartsInTheNextFrameWithItsWholeDt) {
    std::vector<float> inner;
    scheduler()->scheduleOnce(
        [&](float) {
            scheduler()->schedule([&](float dt) { inner.push_back(dt); }, &owner_, 0.0f, false, "inner");
        },
        &owner_, 0.0f, "outer");
    step(0.1f);
    EXPECT_TRUE(inner.empty());
    step(0.25f);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_FLOAT_EQ(inner[0], 0.25f);
}

TEST_F(SchedulerTest, PausedTargetsKeepElapsedTimeAndTimeScaleSpeedsTimers) {
    int calls = 0;
    scheduler()->scheduleOnce([&](float) { ++calls; }, &owner_, 1.0f, "later");
    step(0.6f);
    scheduler()->pauseTarget(&owner_);
    step(5.0f);
    EXPECT_EQ(calls, 0);
    scheduler()->resumeTarget(&owner_);
    scheduler()->setTimeScale(2.0f);
    step(0.2f);  // 0.6 + 0.4 scaled
    EXPECT_EQ(calls, 1);
    scheduler()->setTimeScale(1.0f);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityThenSchedulingOrder) {
    std::vector<int> order;
    Owner t1, t2, t3;
    scheduler()->scheduleUpdate([&](float) { order.push_back(1); }, &t1, 5, false);
    scheduler()->scheduleUpdate([&](float) { order.push_back(2); }, &t2, -1, false);
    scheduler()->scheduleUpdate([&](float) { order.push_back(3); }, &t3, 5, false);
    step();
    EXPECT_EQ(order, std::vector<int>({2, 1, 3}));
}

TEST_F(SchedulerTest, EngineThreadQueueRunsNextFrameInPostingOrder) {
    std::vector<int> order;
    std::vector<std::thread> threads;
    std::atomic<int> posted{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            scheduler()->performOnEngineThread([&order, t] { order.push_back(t); });
            ++posted;
        });
        threads.back().join();  // sequential posts: the order is known
    }
    scheduler()->performOnEngineThread([&] {
        // Posted while the queue runs: waits for the following frame.
        scheduler()->performOnEngineThread([&] { order.push_back(99); });
    });
    EXPECT_TRUE(order.empty());
    step();
    EXPECT_EQ(order, std::vector<int>({0, 1, 2, 3}));
    step();
    EXPECT_EQ(order.back(), 99);

    Director::getInstance()->stopAnimation();
    scheduler()->performOnEngineThread([&] { order.push_back(7); });
    step();
    EXPECT_EQ(order.back(), 99) << "a stopped loop runs nothing";
    Director::getInstance()->startAnimation();
    step();
    EXPECT_EQ(order.back(), 7);
}

}  // namespace
