/*
 * Checks that work given to addAsyncTask runs on one background worker, one task at a time and in
 * the order added, and that its bool result reaches a completion on the thread that pumps the
 * loop. The tests add tasks and then call sdktest::pumpUntil, which lets completions run until a
 * condition holds. Results written by the worker are atomic, locked, or read after the last
 * completion, while those written by completions stay on the test's own thread. Stopping is tested
 * last, because tasks added after it do not run.
 */
#include "sdk/core/AsyncTask.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::addAsyncTask;

TEST(AsyncTask, CompletionsComeBackOnTheLoopInTaskOrder) {
    constexpr int kTasks = 50;
    const std::thread::id loopThread = std::this_thread::get_id();
    std::atomic<int> worked{0};
    std::vector<int> completed;
    // Starts true and is only ever lowered, so a single task run on the loop's thread leaves it
    // false. It is atomic because the worker writes it and the test reads it.
    std::atomic<bool> offLoop{true};
    bool completionOnLoop = true;
    bool workBeforeCompletion = true;
    for (int i = 0; i < kTasks; ++i) {
        addAsyncTask(
            [i, &worked, &offLoop, loopThread] {
                offLoop = offLoop && std::this_thread::get_id() != loopThread;
                ++worked;
                // Results alternate between true and false, so a completion that was handed its
                // neighbour's result is noticed.
                return i % 2 == 0;
            },
            [i, &completed, &worked, &completionOnLoop, &workBeforeCompletion, loopThread](bool result) {
                completionOnLoop = completionOnLoop && std::this_thread::get_id() == loopThread;
                // Work runs in order, so when completion i runs at least i + 1 tasks have worked:
                // completion 3 needs a count of 4 or more.
                workBeforeCompletion = workBeforeCompletion && worked > i;
                EXPECT_EQ(result, i % 2 == 0);
                completed.push_back(i);
            });
    }
    // An assertion, because the loop below indexes completed and would read past its end if some
    // were missing.
    ASSERT_TRUE(sdktest::pumpUntil([&] { return completed.size() == kTasks; }));
    for (int i = 0; i < kTasks; ++i) {
        EXPECT_EQ(completed[i], i);
    }
    EXPECT_TRUE(offLoop) << "work runs on the worker";
    EXPECT_TRUE(completionOnLoop);
    EXPECT_TRUE(workBeforeCompletion);
}

TEST(AsyncTask, EmptyFunctionsAndRaisingWork) {
    std::atomic<bool> ranWithoutCompletion{false};
    std::vector<std::string> completions;
    // A task without work is dropped together with its completion, so this text must not appear in
    // the final list.
    addAsyncTask({}, [&completions](bool) { completions.push_back("of an empty work"); });
    addAsyncTask(
        [&ranWithoutCompletion] {
            ranWithoutCompletion = true;
            return true;
        },
        {});
    // A work function that raises fails its task instead of ending the process.
    addAsyncTask(
        []() -> bool { throw std::runtime_error("broken"); },
        [&completions](bool result) { completions.push_back(result ? "raised: true" : "raised: false"); });
    // Completions arrive in task order, so once this one is heard the tasks before it are
    // finished, including the one that has no completion to wait for.
    addAsyncTask([] { return true; }, [&completions](bool) { completions.push_back("last"); });
    ASSERT_TRUE(sdktest::pumpUntil([&] { return !completions.empty() && completions.back() == "last"; }));
    EXPECT_TRUE(ranWithoutCompletion);
    EXPECT_EQ(completions, (std::vector<std::string>{"raised: false", "last"}));
}

TEST(AsyncTask, TasksFromManyThreadsRunOneAtATimeOnOneWorker) {
    constexpr int kThreads = 8;
    constexpr int kTasks = 100;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::mutex mutex;
    std::set<std::thread::id> workers;
    std::vector<std::vector<int>> order(kThreads);  // appended by the worker only
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread's number is copied because the loop goes on changing it. The rest is taken by
        // reference, which holds because the threads are joined and all completions awaited before
        // the test ends normally.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i) {
                addAsyncTask(
                    [&, t, i] {
                        // A task alone raises the count from 0 to 1. If a second one entered
                        // before the first had left, it would see 2.
                        if (++running > 1) {
                            overlapped = true;
                        }
                        {
                            // With one worker the lock is idle. It keeps the set intact in the
                            // very case the test looks for, where several workers insert at once.
                            std::lock_guard<std::mutex> lock(mutex);
                            workers.insert(std::this_thread::get_id());
                        }
                        order[t].push_back(i);
                        --running;
                        return true;
                    },
                    [&done](bool) { ++done; });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // After 800 completions the worker has no task left that touches order, so the checks below
    // read it without a lock.
    ASSERT_TRUE(sdktest::pumpUntil([&] { return done == kThreads * kTasks; }));
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(workers.size(), 1u) << "the first tasks of many threads start exactly one worker";
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(order[t].size(), static_cast<size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) {
            EXPECT_EQ(order[t][i], i) << "one thread's tasks run in the order it added them";
        }
    }
}

TEST(AsyncTask, StoppingEndsTheRunningTaskAndDropsTheRest) {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    addAsyncTask(
        [&] {
            started = true;
            while (!release) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ++ran;
            return true;
        },
        {});
    addAsyncTask(
        [&ran] {
            ++ran;
            return true;
        },
        {});
    // Stopping before the first task has begun could drop it as well, and the count would then be
    // 0.
    while (!started) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The stop call blocks this thread until the running task ends, so the release has to come
    // from another one. The delay makes it likely that the stop is already waiting by then.
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    nimbo::stopAsyncTaskWorker();  // returns only once the running task has ended
    EXPECT_EQ(ran, 1);
    releaser.join();
    addAsyncTask(
        [&ran] {
            ++ran;
            return true;
        },
        {});
    // Nothing will signal a dropped task, so the test allows some time in which a wrongly kept one
    // would show up in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ran, 1) << "queued and later tasks are dropped";
}

}  // namespace
