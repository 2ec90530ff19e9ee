#include "sdk/core/Schedule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using nimbo::Schedule;

Schedule& loop() {
    return *Schedule::getInstance();
}

// How often a timer fires over a sequence of ticks: one row per case.
struct TimerCase {
    const char* name;
    float interval;
    std::vector<float> steps;
    std::vector<int> firedAfterEachStep;
};

void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

class TimerFiring : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerFiring, FiresOncePerAccumulatedInterval) {
    const TimerCase& c = GetParam();
    int fired = 0;
    loop().schedule([&fired] { ++fired; }, c.interval, "timer");
    for (size_t i = 0; i < c.steps.size(); ++i) {
        loop().update(c.steps[i]);
        EXPECT_EQ(fired, c.firedAfterEachStep[i]) << c.name << ", after step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TimerFiring,
    testing::Values(
        // The first tick only starts the timer, however long it is.
        TimerCase{"first tick starts", 6.0f, {100.0f, 5.5f, 0.5f}, {0, 0, 1}},
        // dt 13 on interval 6 fires twice and keeps 1 s.
        TimerCase{"catches up", 6.0f, {0.0f, 13.0f, 4.5f, 0.5f}, {0, 2, 2, 3}},
        TimerCase{"interval 0 fires every tick", 0.0f, {0.0f, 0.0f, 100.0f, 0.0f}, {0, 1, 2, 3}},
        TimerCase{"negative interval fires every tick", -1.0f, {0.0f, 3.0f, 0.0f}, {0, 1, 2}},
        // Every whole interval of a day-long step fires, never more.
        TimerCase{"a day in one step", 1.0f, {0.0f, 86400.0f, 0.5f, 0.5f}, {0, 86400, 86400, 86401}},
        // Time beyond any step of the running loop (a clock that jumped by years) fires a due timer
        // once and carries nothing over; the tick returns at once.
        TimerCase{"a huge step", 1.0f, {0.0f, 2e8f, 0.5f, 0.5f}, {0, 1, 1, 2}},
        TimerCase{"a huge step on a short timer", 0.1f, {0.0f, 3e6f, 0.06f, 0.06f}, {0, 1, 1, 2}},
        // An interval below a tick of 60 a second counts as one such tick, so a tick fires it a
        // bounded number of times (half a second: 30) instead of for ever.
        TimerCase{"an interval far below a tick", 1e-30f, {0.0f, 0.5f, 1.0f / 60.0f}, {0, 30, 31}},
        TimerCase{
            "the smallest float interval", std::numeric_limits<float>::denorm_min(), {0.0f, 1.0f}, {0, 60}},
        TimerCase{"frames of a second", 1.0f, std::vector<float>(62, 1.0f / 60.0f),
                  [] {
                      std::vector<int> fired(62, 0);
                      for (size_t i = 60; i < fired.size(); ++i) {
                          fired[i] = 1;
                      }
                      return fired;
                  }()},
        // A step that is not a finite positive number advances nothing (and never fires for ever).
        TimerCase{"bad steps advance nothing",
                  1.0f,
                  {0.0f, std::numeric_limits<float>::infinity(), std::nanf(""), -5.0f, 1.0f},
                  {0, 0, 0, 0, 1}}),
    [](const testing::TestParamInfo<TimerCase>& row) {
        std::string name = row.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(Schedule, ReschedulingKeepsTheElapsedTime) {
    int fired = 0;
    loop().schedule([&fired] { ++fired; }, 10.0f, "retry");
    loop().update(0.0f);
    loop().update(4.0f);
    loop().schedule([&fired] { fired += 100; }, 3.0f, "retry");
    loop().update(0.001f);
    EXPECT_EQ(fired, 100) << "4 s accumulated already cover the new 3 s interval, with the new function";
}

TEST(Schedule, ACallbackThatChangesItsIntervalKeepsTheTicksThresholdUntilTheNextTick) {
    int fired = 0;
    loop().schedule(
        [&fired] {
            ++fired;
            loop().schedule([&fired] { ++fired; }, 1.0f, "retry");
        },
        6.0f, "retry");
    loop().update(0.0f);
    loop().update(13.0f);
    EXPECT_EQ(fired, 2) << "two whole 6 s intervals, 1 s left over";
    loop().update(0.5f);
    EXPECT_EQ(fired, 3) << "1.5 s held against the new 1 s interval";
}

TEST(Schedule, TimersFoundByNameKeepTheirOrderOfCreation) {
    std::vector<int> fired;
    for (int i = 0; i < 2000; ++i) {
        loop().schedule([&fired, i] { fired.push_back(i); }, 1.0f, "timer-" + std::to_string(i));
    }
    for (int i = 0; i < 2000; i += 2) {
        loop().unschedule("timer-" + std::to_string(i));
    }
    // The same name again takes the new function and keeps its place; a removed name comes back last.
    loop().schedule([&fired] { fired.push_back(-1); }, 1.0f, "timer-1");
    loop().schedule([&fired] { fired.push_back(-2); }, 1.0f, "timer-0");
    loop().update(0.0f);
    loop().update(1.0f);
    std::vector<int> expected = {-1};
    for (int i = 3; i < 2000; i += 2) {
        expected.push_back(i);
    }
    expected.push_back(-2);
    EXPECT_EQ(fired, expected);
    for (int i = 1; i < 2000; i += 2) {
        loop().unschedule("timer-" + std::to_string(i));
    }
    loop().unschedule("timer-0");
    fired.clear();
    loop().update(5.0f);
    EXPECT_TRUE(fired.empty());
}

TEST(Schedule, OneShotFiresOnceEvenAfterALongTick) {
    int fired = 0;
    auto oneShot = [&fired] {
        loop().unschedule("StartInterstitialClosed");
        ++fired;
    };
    loop().schedule(oneShot, 0.1f, "StartInterstitialClosed");
    loop().update(0.0f);
    loop().update(0.35f);
    loop().update(10.0f);
    EXPECT_EQ(fired, 1);
}

TEST(Schedule, ATimerRemovedEarlierInTheTickDoesNotFire) {
    std::vector<std::string> fired;
    loop().schedule(
        [&fired] {
            fired.push_back("first");
            loop().unschedule("second");
        },
        1.0f, "first");
    loop().schedule([&fired] { fired.push_back("second"); }, 1.0f, "second");
    loop().update(0.0f);
    loop().update(1.0f);
    loop().update(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "first"}));
}

TEST(Schedule, ATimerMadeDuringATickStartsOnTheNextOne) {
    int fired = 0;
    loop().schedule(
        [&fired] {
            loop().unschedule("maker");
            loop().schedule([&fired] { ++fired; }, 1.0f, "made");
        },
        0.0f, "maker");
    loop().update(0.0f);
    loop().update(5.0f);  // maker runs, made is appended
    EXPECT_EQ(fired, 0);
    loop().update(5.0f);  // made is started
    EXPECT_EQ(fired, 0);
    loop().update(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST(Schedule, TimersRunBeforePostedWorkAndWorkPostedByWorkWaitsATick) {
    std::vector<std::string> order;
    loop().performFunctionInMainThread([&order] {
        order.push_back("posted");
        loop().performFunctionInMainThread([&order] { order.push_back("posted by posted work"); });
    });
    loop().schedule(
        [&order] {
            loop().unschedule("timer");
            order.push_back("timer");
            loop().performFunctionInMainThread([&order] { order.push_back("posted by the timer"); });
        },
        0.0f, "timer");
    loop().update(0.0f);  // starts the timer, runs the posted work
    loop().update(0.0f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"posted", "timer", "posted by posted work", "posted by the timer"}));
}

TEST(Schedule, AFunctionThatRaisesLosesNothingElse) {
    std::vector<int> ran;
    loop().performFunctionInMainThread([&ran] { ran.push_back(1); });
    loop().performFunctionInMainThread([] { throw std::runtime_error("broken"); });
    loop().performFunctionInMainThread([&ran] { ran.push_back(3); });
    loop().schedule([] { throw std::runtime_error("broken timer"); }, 0.0f, "raises");
    loop().update(0.0f);
    loop().update(0.0f);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(Schedule, UnschedulingAnUnknownNameChangesNothing) {
    int fired = 0;
    loop().schedule([&fired] { ++fired; }, 0.0f, "known");
    loop().unschedule("unknown");
    loop().unschedule("Known");  // names are exact byte strings
    loop().update(0.0f);
    loop().update(0.0f);
    EXPECT_EQ(fired, 1);
}

// Other threads post and reschedule while the loop ticks; run under the thread sanitizer too.
TEST(Schedule, OtherThreadsPostAndRescheduleWhileTheLoopTicks) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    std::atomic<int> fired{0};
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> finishedThreads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen, &fired, &finishedThreads] {
            for (int i = 0; i < kPosts; ++i) {
                loop().performFunctionInMainThread([t, i, &seen] { seen[t].push_back(i); });
                loop().schedule([&fired] { ++fired; }, static_cast<float>(i % 3), "shared");
                if (i % 7 == 0) {
                    loop().unschedule("shared");
                }
            }
            ++finishedThreads;
        });
    }
    while (finishedThreads < kThreads) {
        loop().update(0.5f);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    loop().update(0.0f);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) {
            EXPECT_EQ(seen[t][i], i) << "work of one thread runs in posting order";
        }
    }
}

}  // namespace
