/*
 * Checks that the shared log sink keeps the level, tag and formatted text of its records in order,
 * and loses no line when eight threads print at once.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Log;
using engine::LogLevel;

TEST(Log, RecordsLevelTagAndFormattedText) {
    Log::clear();
    Log::print("score %d of %s", 12, "round");
    Log::tagged(LogLevel::Debug, "main", "%s", "hook");
    Log::check(false, "eventEx::remove", "unknown handle");
    auto records = Log::take();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "score 12 of round");
    EXPECT_EQ(records[0].level, LogLevel::Info);
    EXPECT_EQ(records[1].tag, "main");
    EXPECT_EQ(records[2].level, LogLevel::Error);
    EXPECT_EQ(records[2].text, "eventEx::remove: unknown handle");
    // take() empties the sink as it hands the records over.
    EXPECT_TRUE(Log::records().empty());
}

TEST(Log, SinkIsSafeFromManyThreads) {
    Log::setEcho(false);
    Log::clear();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                Log::print("line %d", i);
        });
    }
    // With all writers joined, the count is final: 8 threads × 500 lines = 4000.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Log::records().size(), 4000u);
}
